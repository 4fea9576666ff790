/*
 * Keeps one level in memory as a private copy, lets commands change it and writes it back to its
 * catalogue slot. Apply and the header's Undo and Redo pass this document to the history, and
 * commands make their changes through Insert, Remove, Replace or MutableLevel. Unsaved work is
 * found by comparing JSON text, so edits have no flag to set, and undoing back to the saved text
 * counts as saved.
 */
#include "editor/LevelDocument.h"

#include <stdexcept>

#include "data/Json.h"
#include "editor/CatalogueFile.h"
#include "editor/LayoutCheck.h"

namespace huefall {
namespace {

// Creates the parts that are absent so that Insert can dereference the lists; existing ones stay
// untouched.
void NeedLists(Level& level) {
    if (!level.GameLayout) level.GameLayout = std::make_shared<GameLevelLayout>();
    if (!level.GameLayout->NonBoosters) level.GameLayout->NonBoosters.emplace();
    if (!level.ItemsList) level.ItemsList = std::make_shared<Items>();
    if (!level.ItemsList->Spawnee) level.ItemsList->Spawnee.emplace();
    if (!level.Boosters) level.Boosters = std::make_shared<Booster>();
}

void CheckIndex(size_t index, size_t size) {
    if (index >= size) throw std::out_of_range("no record " + std::to_string(index) + " of " + std::to_string(size));
}

}  // namespace

// Level holds its layout, items and boosters through shared pointers, so a plain copy would share
// them with the catalogue; the trip through JSON builds separate ones. saved_ reads level_, which
// therefore has to be declared before it.
LevelDocument::LevelDocument(const Level& record, LevelId slot, std::filesystem::path catalogue)
    : level_(std::make_shared<Level>(Json(record).get<Level>())),
      slot_(slot),
      catalogue_(std::move(catalogue)),
      saved_(Json(*level_).dump()) {}

bool LevelDocument::Unsaved() const { return Json(*level_).dump() != saved_; }

// An absent list counts as 0, so CheckIndex throws before Bag or Replace can dereference it.
size_t LevelDocument::Count(LevelPart part) const {
    if (part == LevelPart::Objects) {
        return level_->GameLayout && level_->GameLayout->NonBoosters ? level_->GameLayout->NonBoosters->size() : 0;
    }
    return level_->ItemsList && level_->ItemsList->Spawnee ? level_->ItemsList->Spawnee->size() : 0;
}

const PropertyBag& LevelDocument::Bag(LevelPart part, size_t index) const {
    CheckIndex(index, Count(part));
    if (part == LevelPart::Objects) return (*level_->GameLayout->NonBoosters)[index]->NonBoosterProperties;
    return (*level_->ItemsList->Spawnee)[index]->SpawnItemProperties;
}

void LevelDocument::Apply(std::unique_ptr<EditCommand> command) { history_.Apply(std::move(command), *this); }

std::optional<std::string> LevelDocument::Problem() const { return LayoutCheck::WhyUnplayable(*level_); }

void LevelDocument::Save() {
    // Loaded afresh so that changes made to other slots since this level was opened are not
    // overwritten.
    GameDataModel catalogue = CatalogueFile::Load(catalogue_);
    CatalogueFile::Put(catalogue, slot_, *level_);
    CatalogueFile::Save(catalogue_, catalogue);
    // Runs after the write has returned: if it throws, the old text stays and Unsaved still
    // reports the edits.
    saved_ = Json(*level_).dump();
}

void LevelDocument::Insert(LevelPart part, size_t index, PropertyBag bag) {
    NeedLists(*level_);
    // An index equal to the count appends: with 3 records, 3 is accepted and 4 throws.
    if (index > Count(part)) throw std::out_of_range("no place " + std::to_string(index) + " in " + std::to_string(Count(part)));
    if (part == LevelPart::Objects) {
        auto object = std::make_shared<GameNonBoosters>();
        object->NonBoosterProperties = std::move(bag);
        auto& list = *level_->GameLayout->NonBoosters;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), object);
    } else {
        auto spawner = std::make_shared<SpawneeBall>();
        spawner->SpawnItemProperties = std::move(bag);
        auto& list = *level_->ItemsList->Spawnee;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), spawner);
    }
}

PropertyBag LevelDocument::Remove(LevelPart part, size_t index) {
    // Bag checks the index, and the copy has to be taken before the erase below drops the record.
    PropertyBag bag = Bag(part, index);
    if (part == LevelPart::Objects) {
        auto& list = *level_->GameLayout->NonBoosters;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        auto& list = *level_->ItemsList->Spawnee;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return bag;
}

void LevelDocument::Replace(LevelPart part, size_t index, PropertyBag bag) {
    CheckIndex(index, Count(part));
    if (part == LevelPart::Objects) (*level_->GameLayout->NonBoosters)[index]->NonBoosterProperties = std::move(bag);
    else (*level_->ItemsList->Spawnee)[index]->SpawnItemProperties = std::move(bag);
}

}  // namespace huefall
