/*
 * Turns one layout record at a time into an object of the level: the record gives x, y and angle,
 * a template gives depth and the other two rotation values. The Instantiate methods share one
 * path: Place copies the template and hands the record to the copy's behaviour, the method adds
 * what its kind needs, and File sorts the object into hint lists by the record's hint type.
 * Buckets and some pipes are also registered with the level screen, which must therefore exist
 * before they are placed.
 */
#include "level/PrefabLoading.h"

#include <cmath>
#include <stdexcept>

#include "data/GameConstants.h"
#include "engine/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "level/BackGround.h"
#include "level/Bucket.h"
#include "level/ColorFilters.h"
#include "level/GamePlayScreenManager.h"
#include "level/GearRotation.h"
#include "level/LoaderPipe.h"
#include "level/MovingRigidBar.h"
#include "level/OutLoaderPipe.h"

namespace huefall {

using HintsType = GameEnums::HintsType;
using NonBoosterType = GameEnums::NonBoosterType;
using ThemeType = GameEnums::ThemeType;

// Degrees times pi/360 are half angles in radians, which the quaternion formula needs. The
// template's z angle only feeds qx and qy; the z returned is the record's angle alone. A template
// turned by x = 180 with y = z = 0 has sx = cy = cz = 1, so the result is about {1, 0, angle}; one
// turned about z alone gives {0, 0, angle}.
engine::Vector3 PrefabLoading::PlacementRotation(const engine::Template& t, float angle) {
    // Quaternion of the template's Euler angles, applied z, then x, then y.
    constexpr float kHalfRadians = 3.14159265358979f / 360.0f;
    const float cx = std::cos(t.eulerAngles.x * kHalfRadians), sx = std::sin(t.eulerAngles.x * kHalfRadians);
    const float cy = std::cos(t.eulerAngles.y * kHalfRadians), sy = std::sin(t.eulerAngles.y * kHalfRadians);
    const float cz = std::cos(t.eulerAngles.z * kHalfRadians), sz = std::sin(t.eulerAngles.z * kHalfRadians);
    const float qx = sx * cy * cz + cx * sy * sz;
    const float qy = cx * sy * cz - sx * cy * sz;
    return {qx, qy, angle};
}

// Depth and rotation come from t, the object itself from copied; the two differ only for the entry
// pipe. The record is checked first, so a null one throws before a copy exists.
template <class T>
T& PrefabLoading::Place(const RecordPtr& nonBooster, const engine::Template& t, const engine::Template& copied) {
    if (!nonBooster) throw std::invalid_argument("A layout record is missing.");
    const engine::Vector3 position{nonBooster->XPosition(), nonBooster->YPosition(), t.position.z};
    const engine::Vector3 rotation = PlacementRotation(t, static_cast<float>(nonBooster->Angle()));
    engine::GameObject* copy = engine::Instantiate(copied, position, rotation);
    T* behaviour = copy->GetComponent<T>();
    // The copy has been instantiated by now, so it is destroyed before the throw; otherwise an
    // object without its record would stay in the scene.
    if (!behaviour) {
        engine::Destroy(copy);
        throw std::logic_error("The template \"" + copied.name + "\" does not carry the behaviour its kind needs.");
    }
    // Set after Instantiate has returned, so nothing the behaviour runs during Instantiate can
    // rely on this record.
    behaviour->gameNonBoosters = nonBooster;
    return *behaviour;
}

void PrefabLoading::File(engine::GameObject* placed, const RecordPtr& nonBooster) {
    PlaceObjectInHintList(placed, nonBooster->HintType());
}

engine::GameObject* PrefabLoading::InstantiateBucket(const RecordPtr& nonBooster, const engine::Template& bucket) {
    Bucket& placed = Place<Bucket>(nonBooster, bucket, bucket);
    GamePlayScreenManager* screen = GamePlayScreenManager::Instance();
    // Without a screen the bucket is still placed and filed, but it keeps the template's scale and
    // gets no dialog entry.
    if (screen) {
        screen->DialogBoxtobeShown.emplace_back(&placed, GameEnums::BucketStatus::NotFilled);
        // The first five levels of every episode have larger buckets.
        if (screen->LevelActiveNumber <= 4) {
            // The level number counts from 0 here, so 0 to 4 are the five levels. The factor
            // multiplies the scale taken from the template, so a template's own size still counts.
            placed.transform().localScale = placed.transform().localScale * GameConstants::PointOneFiveConstant;
        }
    }
    File(&placed.gameObject(), nonBooster);
    return &placed.gameObject();
}

engine::GameObject* PrefabLoading::InstantiateFilter(const RecordPtr& nonBooster, const engine::Template& filter) {
    engine::GameObject& placed = Place<ColorFilters>(nonBooster, filter, filter).gameObject();
    File(&placed, nonBooster);
    return &placed;
}

engine::GameObject* PrefabLoading::InstantiateBackGroundImage(const RecordPtr& nonBooster, const engine::Template& backGround) {
    engine::GameObject& placed = Place<BackGround>(nonBooster, backGround, backGround).gameObject();
    // A sprite renderer is demanded only when the theme has a picture; for a theme without one the
    // copy keeps the sprite of its template.
    if (const std::string* picture = BackgroundOfTheme()) {
        if (auto* renderer = placed.GetComponent<engine::SpriteRenderer>()) {
            renderer->sprite = *picture;
        } else {
            throw std::logic_error("The background template \"" + backGround.name + "\" has no sprite renderer.");
        }
    }
    File(&placed, nonBooster);
    return &placed;
}

engine::GameObject* PrefabLoading::InstantiateGear(const RecordPtr& nonBooster, const engine::Template& gear) {
    engine::GameObject& placed = Place<GearRotation>(nonBooster, gear, gear).gameObject();
    File(&placed, nonBooster);
    return &placed;
}

engine::GameObject* PrefabLoading::InstantiatePipe(const RecordPtr& nonBooster, const engine::Template& pipe) {
    OutLoaderPipe& placed = Place<OutLoaderPipe>(nonBooster, pipe, pipe);
    const NonBoosterType type = nonBooster->Type();
    // Only these two types join the screen's spawn list; a pipe of another type passed here is
    // placed and filed but not listed.
    if (type == NonBoosterType::LoaderPipe || type == NonBoosterType::HalfLoaderPipe) {
        if (GamePlayScreenManager* screen = GamePlayScreenManager::Instance()) screen->spawneeBallData.emplace_back(&placed);
    }
    File(&placed.gameObject(), nonBooster);
    return &placed.gameObject();
}

engine::GameObject* PrefabLoading::InstantiateMovingBar(const RecordPtr& nonBooster, const engine::Template& bar) {
    engine::GameObject& placed = Place<MovingRigidBar>(nonBooster, bar, bar).gameObject();
    File(&placed, nonBooster);
    return &placed;
}

// The copy is always of the entry pipe template; the one passed in gives depth and rotation.
engine::GameObject* PrefabLoading::InstantiateInLoaderPipe(const RecordPtr& nonBooster, const engine::Template& loaderPipeTemplate) {
    engine::GameObject& placed = Place<LoaderPipe>(nonBooster, loaderPipeTemplate, inloaderPipe).gameObject();
    File(&placed, nonBooster);
    return &placed;
}

void PrefabLoading::PlaceObjectInHintList(engine::GameObject* placed, HintsType hintsType) {
    // The entry keeps the record's original hint type, not the list it lands in: an AnyListThree
    // object sits in the second and third lists, tagged AnyListThree in both. Nothing checks for
    // duplicates, so filing an object twice lists it twice.
    auto add = [&](HintMap& map) { map.emplace_back(placed, hintsType); };
    switch (hintsType) {
        case HintsType::MainList: add(mainHintList); break;
        case HintsType::SecondList: add(secondHintList); break;
        case HintsType::ThirdList: add(thirdHintList); break;
        case HintsType::FourthList: add(fourthHintList); break;
        case HintsType::AnyList:
            add(mainHintList), add(secondHintList), add(thirdHintList), add(fourthHintList);
            break;
        case HintsType::AnyListOne: add(mainHintList), add(secondHintList); break;
        case HintsType::AnyListTwo: add(thirdHintList), add(fourthHintList); break;
        case HintsType::AnyListThree: add(secondHintList), add(thirdHintList); break;
        case HintsType::None: break;
    }
}

const std::vector<engine::Template>* PrefabLoading::BucketListOfTheme() const {
    switch (currentTheme) {
        case ThemeType::Basic: return &basicBucketList;
        case ThemeType::Space: return &spaceBucketList;
        case ThemeType::Beach: return &beachBucketList;
    }
    return nullptr;
}

const std::string* PrefabLoading::BackgroundOfTheme() const {
    const auto theme = static_cast<int32_t>(currentTheme);
    // Guards the index for theme values outside the enum. Within the range, at() still throws if
    // levelBackground is too short: theme 2 needs three pictures. The returned pointer refers into
    // the vector, so it must not be kept across a change to it.
    if (theme < 0 || theme > 2) return nullptr;
    return &levelBackground.at(static_cast<size_t>(theme));
}

}  // namespace huefall
