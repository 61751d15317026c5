/*
 * Handles a click on the browse button: the user picks a file in an open dialog that starts in the
 * program directory, and a file that loads goes into TextBox.
 */
#include "reading/BrowseButton.h"

#include "base/ProgramDirectory.h"
#include "files/TextImport.h"
#include "reading/PlayControl.h"
#include "reading/ReaderState.h"
#include "base/WindowDefinition.h"
#include "base/Dialogs.h"

namespace velarn {

void OnBrowseButtonClicked(ReaderContext& context) {
  context.state.RequestTextBoxFocus();
  FileDialogSettings settings;
  settings.kind = FileDialogKind::kOpen;
  settings.filter = Text(window::kTextFileFilter);
  settings.initial_directory = ProgramDirectory();
  const std::optional<std::string> path = context.dialogs.ShowFileDialog(settings);
  // A cancelled dialog and an empty path both return before anything is read.
  if (!path || path->empty()) return;
  if (std::optional<Text> text = LoadTextFile(*path)) WriteTextBox(context, std::move(*text));
}

}  // namespace velarn
