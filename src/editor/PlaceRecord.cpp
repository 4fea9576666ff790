/*
 * Inserts the held record at a fixed index; undoing removes whatever stands there, so later edits
 * must be undone first.
 */
#include "editor/PlaceRecord.h"

#include "editor/LevelDocument.h"

namespace huefall {

void PlaceRecord::Do(LevelDocument& document) { document.Insert(part_, index_, bag_); }

void PlaceRecord::Undo(LevelDocument& document) { document.Remove(part_, index_); }

}  // namespace huefall
