#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/GameEnums.h"
#include "data/GameNonBoosters.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Template.h"

namespace huefall {

// The level screen's templates, the theme of this visit and the four hint groups, with the
// placement of one layout record each. The bucket, filter, gear, ball, frame and spawn pipe lists
// run in the order their family registers its kinds (level/kinds); levelBackground and the
// theme's pictures run 0 Basic, 1 Space, 2 Beach.
// A placement fails (throws) when its template does not carry the expected behaviour.
class PrefabLoading {
public:
    // Placed objects in the order they were filed.
    using HintMap = std::vector<std::pair<engine::Handle<engine::GameObject>, GameEnums::HintsType>>;
    using RecordPtr = std::shared_ptr<GameNonBoosters>;

    std::vector<engine::Template> basicBucketList;
    std::vector<engine::Template> spaceBucketList;
    std::vector<engine::Template> beachBucketList;
    std::vector<engine::Template> colorFilterList;
    std::vector<engine::Template> backGroundList;
    std::vector<engine::Template> gearList;
    std::vector<engine::Template> ballList;
    std::vector<std::string> levelBackground;
    std::vector<engine::Template> loaderPipe;
    engine::Template inloaderPipe;
    engine::Template outLoaderPipe;
    engine::Template movingRigidBar;
    GameEnums::ThemeType currentTheme = GameEnums::ThemeType::Basic;
    HintMap mainHintList;
    HintMap secondHintList;
    HintMap thirdHintList;
    HintMap fourthHintList;

    engine::GameObject* InstantiateBucket(const RecordPtr& nonBooster, const engine::Template& bucket);
    engine::GameObject* InstantiateFilter(const RecordPtr& nonBooster, const engine::Template& filter);
    engine::GameObject* InstantiateBackGroundImage(const RecordPtr& nonBooster, const engine::Template& backGround);
    engine::GameObject* InstantiateGear(const RecordPtr& nonBooster, const engine::Template& gear);
    engine::GameObject* InstantiatePipe(const RecordPtr& nonBooster, const engine::Template& pipe);
    engine::GameObject* InstantiateMovingBar(const RecordPtr& nonBooster, const engine::Template& bar);
    engine::GameObject* InstantiateInLoaderPipe(const RecordPtr& nonBooster, const engine::Template& loaderPipeTemplate);
    void PlaceObjectInHintList(engine::GameObject* placed, GameEnums::HintsType hintsType);

    // The bucket list of the current theme, or null for a theme without one.
    const std::vector<engine::Template>* BucketListOfTheme() const;
    // levelBackground's picture for the current theme, or null for a theme without one.
    const std::string* BackgroundOfTheme() const;

    // The placement rotation: the template's quaternion x and y components as the first two
    // Euler angles and the record's angle about the axis out of the screen.
    static engine::Vector3 PlacementRotation(const engine::Template& t, float angle);

private:
    // Copies the template at the record's position (template's depth) and rotation and hands
    // the copy the record; the behaviour T must be on the copy's root.
    template <class T>
    T& Place(const RecordPtr& nonBooster, const engine::Template& t, const engine::Template& copied);
    void File(engine::GameObject* placed, const RecordPtr& nonBooster);
};

}  // namespace huefall
