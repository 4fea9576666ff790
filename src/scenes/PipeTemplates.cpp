/*
 * Describes the pipes as templates, each pairing a name with a function that furnishes an empty
 * root object. Spawn and exit pipes share one recipe with the picture on the root; the entry pipe
 * has its picture on a child. The order in which children are created matters, because it fixes
 * their indices.
 */
#include "scenes/PipeTemplates.h"

#include <string>

#include "data/GameConstants.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "level/LoaderPipe.h"
#include "level/OutLoaderPipe.h"
#include "level/PlayFeel.h"

namespace huefall {
namespace {
const engine::Color kPipeColour(0.45f, 0.5f, 0.55f);

void AddLabel(engine::GameObject& root) {
    engine::GameObject* label = engine::CreateGameObject("Label", &root);
    auto* text = label->AddComponent<engine::TextMesh>();
    text->fontSize = 2;
}

// Picture and trigger get the same size, so the area that reacts matches what is seen.
void AddBody(engine::GameObject& target, const std::string& sprite, engine::Vector2 size) {
    auto* picture = target.AddComponent<engine::SpriteRenderer>();
    picture->sprite = sprite;
    picture->color = kPipeColour;
    picture->size = size;
    auto* body = target.AddComponent<engine::BoxCollider2D>();
    body->SetIsTrigger(true);
    body->SetSize(size);
}

engine::Template OutPipe(const std::string& name, const std::string& sprite, engine::Vector2 size) {
    // Sprite and size are captured by value, because the function can run long after OutPipe has
    // returned.
    return engine::Template(name, [sprite, size](engine::GameObject& root) {
        root.layer = GameConstants::PipeLayer;
        AddLabel(root);
        AddBody(root, sprite, size);
        root.AddComponent<OutLoaderPipe>();
    });
}
}  // namespace

std::vector<engine::Template> SpawnPipeTemplates() {
    return {OutPipe("SpawnPipe", "pipe_spawn", PlayFeel::kSpawnPipeSize),
            OutPipe("HalfSpawnPipe", "pipe_spawn_half", PlayFeel::kHalfSpawnPipeSize)};
}

engine::Template ExitPipeTemplate() { return OutPipe("ExitPipe", "pipe_exit", PlayFeel::kExitPipeSize); }

engine::Template EntryPipeTemplate() {
    return engine::Template("EntryPipe", [](engine::GameObject& root) {
        root.layer = GameConstants::PipeLayer;
        // Created before the label so that it becomes child 0 and the label child 1. The collider
        // goes on the root, beside LoaderPipe, and not on this child.
        engine::GameObject* mouth = engine::CreateGameObject("Mouth", &root);
        auto* picture = mouth->AddComponent<engine::SpriteRenderer>();
        picture->sprite = "pipe_entry";
        picture->color = kPipeColour;
        picture->size = PlayFeel::kEntryPipeSize;
        AddLabel(root);
        auto* body = root.AddComponent<engine::BoxCollider2D>();
        body->SetIsTrigger(true);
        body->SetSize(PlayFeel::kEntryPipeSize);
        root.AddComponent<LoaderPipe>();
    });
}

}  // namespace huefall
