#pragma once

namespace engine {
class Engine;
}

namespace huefall {

class EditorController;
class LevelDocument;

// The editor's screen, made of the engine's UI objects: the marked-up play area, a palette bar
// at the top, the selection's tools at the bottom, and a status line.
//   Canvas/Area/Records       the markers of the objects (their kind number) and spawners (S1...)
//   Canvas/TopBar/{Undo,Redo,Try,Record,Save,Copy,Paste}
//   Canvas/Palette/{Previous,Kind (type a kind's name or number),Next,Place,Spawner,FewerBuckets,MoreBuckets}
//   Canvas/Tools/{Turn,Colour,Moving,Target,Hint,Ball,Delete}
//   Canvas/Selection, Canvas/Status (each over a strip of its own, ...Strip)
class EditorScene {
public:
    // Builds the screen into the current scene of the engine; the controller edits the document.
    static EditorController& Build(engine::Engine& engine, LevelDocument& document);
};

}  // namespace huefall
