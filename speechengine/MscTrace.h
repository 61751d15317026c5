/* Velarn speech engine (msc.dll): a diagnostic call beside its six, which the program does
 * not use. Tests see through it what espeak-ng is asked to say. */
#ifndef VELARN_SPEECHENGINE_MSC_TRACE_H
#define VELARN_SPEECHENGINE_MSC_TRACE_H

#include "speechengine/msc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Told the espeak-ng voice (such as "cmn-latn-pinyin+f2" or "en+f2") and the UTF-8 text of
 * every synthesis call, on the engine's worker thread, before the call. */
typedef void (*MscSpeechTraceFn)(void* context, const char* voice, const char* text);

/* Sets the trace (null: none) of the engine, which need not be initialised. */
MSC_API void MSCSetSpeechTrace(MscSpeechTraceFn trace, void* context);

#ifdef __cplusplus
}
#endif

#endif
