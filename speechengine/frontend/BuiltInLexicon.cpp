#include "speechengine/frontend/Lexicon.h"

// The dictionary generated at build time, assembled into the library by LexiconData.S.
extern "C" const unsigned char velarn_frontend_lexicon_begin[];
extern "C" const unsigned char velarn_frontend_lexicon_end[];

namespace velarn::frontend {

const Lexicon& BuiltInLexicon() {
  static const Lexicon lexicon(velarn_frontend_lexicon_begin,
                               static_cast<std::size_t>(velarn_frontend_lexicon_end - velarn_frontend_lexicon_begin));
  return lexicon;
}

}  // namespace velarn::frontend
