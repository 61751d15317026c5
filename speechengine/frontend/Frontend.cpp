/*
 * Runs the whole front end on one text: normalisation, then reading with the built-in dictionary.
 */
#include "speechengine/frontend/Frontend.h"

#include "speechengine/frontend/Normalize.h"

namespace velarn::frontend {

std::vector<Reading> ReadFrontend(std::string_view utf8) { return ReadText(BuiltInLexicon(), NormalizeText(utf8)); }

}  // namespace velarn::frontend
