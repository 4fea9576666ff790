/*
 * Checks the life of engine objects, from creation out of a template to delayed destruction, scene
 * loads and lookups by type. Destroy and LoadScene take effect at the end of a frame, so the tests
 * step the harness before they look at the result. Handles are used to ask about objects that may
 * be gone, since a raw pointer could not be read by then. Probe components carry a state value or
 * write their events to a log, which shows what survived and what ran.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/EngineHarness.h"
#include "engine/Handle.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"

using namespace engine;

namespace {

class Controller : public Singleton<Controller> {
public:
    int id = 0;
};

// The function runs on the new root and builds the rest of the tree: a tag, a layer, one child and
// a Probe. Several tests rely on these values, among them the child's offset of 0.1 on both axes.
Template BallTemplate() {
    return Template{"Ball", [](GameObject& root) {
                        root.tag = "Red";
                        root.layer = 8;
                        CreateGameObject("Shine", &root)->transform().localPosition = {0.1f, 0.1f};
                        root.AddComponent<Probe>();
                    }};
}

}  // namespace

TEST(Objects, DelayedDestroyRemovesTheObjectTwoSecondsLaterAndHandlesReportIt) {
    EngineHarness h;
    GameObject* ball = Instantiate(BallTemplate(), Vector3{1, 2});
    Handle<GameObject> handle(ball);
    Handle<Probe> probe(ball->GetComponent<Probe>());
    Destroy(ball, 2.0f);
    // The frames run at 60 a second, so two seconds are 120 steps: the ball must still live after
    // 119 and be gone after one more.
    h.Step(119);
    ASSERT_TRUE(handle.Alive());
    EXPECT_EQ(handle->tag, "Red");
    h.Step(1);
    EXPECT_FALSE(handle.Alive());
    EXPECT_FALSE(probe.Alive());
    EXPECT_EQ(handle.Get(), nullptr);
    // Get answers null for a destroyed object, while access through the arrow throws, so code that
    // is unsure must ask Alive or Get first.
    EXPECT_THROW((void)handle->name, DestroyedObjectError);
    EXPECT_EQ(h.Find("Ball"), nullptr);
    EXPECT_EQ(h.Find("Shine"), nullptr) << "children go with their parent";
}

TEST(Objects, InstantiatePlacesTheTreeAndChildrenFollowTheirParent) {
    EngineHarness h;
    GameObject* ball = Instantiate(BallTemplate(), Vector3{1, 2}, Vector3{0, 0, 90});
    ASSERT_EQ(ball->childCount(), 1);
    EXPECT_EQ(ball->layer, 8);
    // The parent's quarter turn takes the child's offset (0.1, 0.1) to (-0.1, 0.1), and adding the
    // parent's place (1, 2) gives (0.9, 2.1).
    Vector3 shine = ball->GetChild(0)->transform().position();
    EXPECT_NEAR(shine.x, 0.9f, 1e-5);
    EXPECT_NEAR(shine.y, 2.1f, 1e-5);
    EXPECT_THROW(ball->GetChild(1), std::out_of_range);
    EXPECT_EQ(ball->GetChild(0)->GetComponentInParent<Probe>(), ball->GetComponent<Probe>());
}

TEST(Objects, DontDestroyOnLoadKeepsStateAcrossLoadSceneWhileTheRestIsRebuilt) {
    EngineHarness h;
    int builds = 0;
    h.engine().RegisterScene("Level", [&](Engine& e) {
        ++builds;
        e.CreateGameObject("Board")->AddComponent<Probe>();
    });
    h.engine().LoadSceneNow("Level");
    GameObject* keeper = CreateGameObject("Keeper");
    keeper->AddComponent<Probe>()->state = 42;
    DontDestroyOnLoad(keeper);
    Handle<GameObject> oldBoard(h.Find("Board"));
    // A value other than the default 0 tells the old board from the rebuilt one, which has the
    // same name.
    oldBoard->GetComponent<Probe>()->state = 7;

    SceneManager::LoadScene("Level");
    EXPECT_TRUE(oldBoard.Alive()) << "a load waits for the end of the frame";
    h.Step();
    EXPECT_FALSE(oldBoard.Alive());
    EXPECT_EQ(builds, 2);
    ASSERT_NE(h.Find("Board"), nullptr);
    // Zero shows that this is a fresh Probe made by the scene's builder and not the old one kept
    // by mistake.
    EXPECT_EQ(h.Find("Board")->GetComponent<Probe>()->state, 0);
    ASSERT_NE(h.Find("Keeper"), nullptr);
    EXPECT_EQ(h.Find("Keeper")->GetComponent<Probe>()->state, 42);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level");
}

TEST(Objects, SingletonFindsCachesRefindsAndNeverCreates) {
    EngineHarness h;
    EXPECT_EQ(Controller::Instance(), nullptr);
    EXPECT_EQ(h.engine().ObjectCount(), 0u) << "Instance() must not create one";

    GameObject* inactive = CreateGameObject("inactive");
    inactive->AddComponent<Controller>()->id = 0;
    inactive->SetActive(false);
    EXPECT_EQ(Controller::Instance(), nullptr) << "only active ones are found";

    auto* first = CreateGameObject("first")->AddComponent<Controller>();
    first->id = 1;
    auto* second = CreateGameObject("second")->AddComponent<Controller>();
    second->id = 2;
    EXPECT_EQ(Controller::Instance(), first);
    // Being active matters just for a fresh search. Once found, the cached controller is returned
    // even while inactive, until it is destroyed.
    first->gameObject().SetActive(false);
    EXPECT_EQ(Controller::Instance(), first) << "the cached one is kept while it lives";

    Destroy(&first->gameObject());
    h.Step();
    EXPECT_EQ(Controller::Instance(), second);
    Destroy(&second->gameObject());
    h.Step();
    // The controller on the inactive object still exists here, but a new search passes it over.
    EXPECT_EQ(Controller::Instance(), nullptr);
}

TEST(Objects, DestroyedComponentGoesAtTheEndOfTheFrameWithItsOnDestroy) {
    // Declared before the harness so that it is destroyed after it, since probes keep its address
    // and write to it when they go.
    std::vector<std::string> log;
    EngineHarness h;
    GameObject* o = CreateGameObject("o");
    auto* probe = o->AddComponent<Probe>(&log);
    Destroy(probe);
    h.Step();
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    // The component was destroyed before its first frame, so the log holds nothing between Awake
    // and OnDestroy.
    EXPECT_EQ(log, (std::vector<std::string>{"o:Awake", "o:OnDestroy"}));
}

// A parent freed first takes its children along; their own entries in the same frame's list must
// then be skipped, not read (each goes once, with one OnDestroy).
TEST(Objects, ParentAndChildDestroyedInOneFrameGoOnceEachWhicheverComesFirst) {
    for (float delay : {0.0f, 0.5f}) {
        std::vector<std::string> log;
        EngineHarness h;
        GameObject* parent = CreateGameObject("parent");
        parent->AddComponent<Probe>(&log);
        GameObject* child = CreateGameObject("child", parent);
        child->AddComponent<Probe>(&log);
        GameObject* grandchild = CreateGameObject("grandchild", child);
        grandchild->AddComponent<Probe>(&log);
        Handle<GameObject> childHandle(child);
        // The order covers both directions, parent before child and grandchild before child, and
        // the parent is asked for twice. None of this may lead to a second OnDestroy.
        Destroy(parent, delay);
        Destroy(grandchild, delay);
        Destroy(child, delay);
        Destroy(parent, delay);
        // Half a second is 30 frames, so 31 leaves one to spare. Without a delay one frame is
        // enough.
        h.Step(delay > 0 ? 31 : 1);
        EXPECT_FALSE(childHandle.Alive()) << "delay " << delay;
        EXPECT_EQ(h.Find("parent"), nullptr);
        EXPECT_EQ(std::count(log.begin(), log.end(), "child:OnDestroy"), 1) << "delay " << delay;
        EXPECT_EQ(std::count(log.begin(), log.end(), "grandchild:OnDestroy"), 1) << "delay " << delay;
        EXPECT_EQ(std::count(log.begin(), log.end(), "parent:OnDestroy"), 1) << "delay " << delay;
    }
}

namespace {

class Tally : public Behaviour {};
// Derived from Tally, so that a search for the base type has to find it too.
class LoudTally : public Tally {};

std::vector<std::string> Found(const Engine& engine) {
    std::vector<std::string> names;
    // The "!" marks a LoudTally, which lets one string show both the owner and the kind of
    // component.
    for (const Tally* t : engine.FindObjectsOfType<Tally>()) names.push_back(t->gameObject().name + (dynamic_cast<const LoudTally*>(t) ? "!" : ""));
    return names;
}

// The engine keeps each kind looked up as objects come and go; what it finds is what a walk over
// every object would find, in the same order.
TEST(Objects, FindObjectsOfTypeFollowsObjectsAsTheyComeGoAndChange) {
    EngineHarness h;
    GameObject* a = CreateGameObject("a");
    GameObject* b = CreateGameObject("b");
    b->AddComponent<Tally>();
    EXPECT_EQ(Found(h.engine()), (std::vector<std::string>{"b"}));  // the kind is listed from here on
    GameObject* c = CreateGameObject("c");
    c->AddComponent<LoudTally>();
    a->AddComponent<LoudTally>();  // an older object's component comes before newer objects'
    b->AddComponent<LoudTally>();  // an object's components in the order they were added
    EXPECT_EQ(Found(h.engine()), (std::vector<std::string>{"a!", "b", "b!", "c!"}));

    GameObject* holder = CreateGameObject("holder");
    // The new parent is younger than c. Results still follow the order in which the objects were
    // created, not their place in the tree.
    c->transform().SetParent(&holder->transform());
    holder->SetActive(false);  // a child of an inactive parent is not found
    Destroy(b->GetComponent<Tally>());
    EXPECT_EQ(Found(h.engine()), (std::vector<std::string>{"a!", "b!"}));  // gone from the moment it is asked
    h.Step();
    EXPECT_EQ(Found(h.engine()), (std::vector<std::string>{"a!", "b!"}));
    // Activating the holder brings c back into the results without any change to c itself.
    holder->SetActive(true);
    Destroy(a);
    h.Step();
    EXPECT_EQ(Found(h.engine()), (std::vector<std::string>{"b!", "c!"}));
    // Moved back to the top level, c keeps its place ahead of the newer d.
    c->transform().SetParent(nullptr);
    GameObject* d = CreateGameObject("d");
    d->AddComponent<Tally>();
    EXPECT_EQ(Found(h.engine()), (std::vector<std::string>{"b!", "c!", "d"}));
}

}  // namespace
