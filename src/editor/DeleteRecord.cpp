/*
 * Do keeps the removed bag, so Undo has something to insert only after Do.
 */
#include "editor/DeleteRecord.h"

#include "editor/LevelDocument.h"

namespace huefall {

void DeleteRecord::Do(LevelDocument& document) { removed_ = document.Remove(part_, index_); }

void DeleteRecord::Undo(LevelDocument& document) { document.Insert(part_, index_, removed_); }

}  // namespace huefall
