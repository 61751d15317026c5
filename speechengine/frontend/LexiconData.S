/* The generated dictionary, carried inside whatever links the front end. VELARN_LEXICON_FILE
   is the generator's output, named by the build. */
        .section .rodata.velarn_frontend_lexicon, "a"
        .balign 16
        .globl velarn_frontend_lexicon_begin
        .hidden velarn_frontend_lexicon_begin
velarn_frontend_lexicon_begin:
        .incbin VELARN_LEXICON_FILE
        .globl velarn_frontend_lexicon_end
        .hidden velarn_frontend_lexicon_end
velarn_frontend_lexicon_end:
        .section .note.GNU-stack, "", @progbits
