/*
 * Swaps one whole property bag at a fixed index, after_ on Do, before_ on Undo.
 */
#include "editor/ChangeRecord.h"

#include "editor/LevelDocument.h"

namespace huefall {

void ChangeRecord::Do(LevelDocument& document) { document.Replace(part_, index_, after_); }

void ChangeRecord::Undo(LevelDocument& document) { document.Replace(part_, index_, before_); }

}  // namespace huefall
