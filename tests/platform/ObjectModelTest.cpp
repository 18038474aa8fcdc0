/*
 * Records the life cycle of components and checks its order against scene loading, activation,
 * destruction, reparenting and copying. Each Probe appends its label and the step to one static
 * journal, so entries of different objects stand in the order in which they happened. The tests
 * change the scene, run frames with StepFrame and compare the journal, which TakeJournal empties
 * so that the next comparison starts afresh. Changes made from inside a frame go through a probe's
 * onUpdate.
 */
#include "platform/scene/Fields.h"
#include "support/Support.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes each step of its life cycle, with its name, into a journal that the test reads.
class Probe : public Component {
public:
    // Shared by all probes, which is what makes the order between objects visible. It also
    // outlives a test, so the fixture clears it.
    static inline QStringList journal;

    explicit Probe(QString label = {}) : label(std::move(label)) {}

    QString label;
    /// Runs in Update, so that a test can change the scene from inside a frame.
    std::function<void()> onUpdate;
    Ref<Object> partner;

    // Names the fields that a copy takes over. A reference listed here can be pointed at the
    // matching object within the copy.
    void Describe(Fields& fields) override {
        fields("label", label);
        fields("partner", partner);
    }

protected:
    void Awake() override { Write("awake"); }
    void OnEnable() override { Write("enable"); }
    void Start() override { Write("start"); }
    void Update() override {
        // Written before the callback runs, so whatever the callback causes comes after "update"
        // in the journal.
        Write("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Write("late"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    // The callback is not among the described fields, so it is carried over here. The cast relies
    // on the original being a Probe as well.
    void CopyFrom(const Component& original) override { onUpdate = static_cast<const Probe&>(original).onUpdate; }

private:
    void Write(const QString& step) { journal.append(label + " " + step); }
};

class ObjectModel : public SceneTest {
protected:
    ObjectModel() {
        // Registers only the factory; its probes exist once a test loads "Two".
        runtime.RegisterScene("Two", [](Scene& scene) {
            scene.Root().AddChild("a").Add<Probe>("a");
            scene.Root().AddChild("b").Add<Probe>("b");
        });
        Probe::journal.clear();
    }

    Probe& AddProbe(Object& parent, const QString& label) { return parent.AddChild(label).Add<Probe>(label); }

    // Hands over the entries and leaves an empty list behind, so each comparison covers only the
    // steps since the last one.
    QStringList TakeJournal() { return std::exchange(Probe::journal, {}); }
};

TEST_F(ObjectModel, ASceneWakesItsComponentsOnlyAfterItsFactoryInTheOrderItMadeThem) {
    runtime.RegisterScene("Ordered", [](Scene& scene) {
        scene.Root().AddChild("first").Add<Probe>("first");
        // Nothing wakes while the factory runs, so that it can wire what it made.
        EXPECT_THAT(Probe::journal, IsEmpty());
        scene.Root().AddChild("second").Add<Probe>("second");
    });
    runtime.LoadSceneNow("Ordered");
    // Each component gets its awake and enable together before the next one wakes. Start is still
    // missing, because it waits for the first frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("first awake", "first enable", "second awake", "second enable"));

    StepFrame();
    // The frame runs in passes: all starts, then all updates, then all late updates. A component
    // can thus rely in its Update on the others of its scene having started.
    EXPECT_THAT(TakeJournal(), ElementsAre("first start", "second start", "first update", "second update", "first late",
                                           "second late"));
    StepFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("first update", "second update", "first late", "second late"));
}

TEST_F(ObjectModel, AComponentMadeDuringAFrameStartsBeforeThatFrameIsDrawn) {
    Probe& maker = AddProbe(Root(), "maker");
    StepFrame();
    maker.onUpdate = [&] {
        maker.onUpdate = nullptr;
        AddProbe(Root(), "late comer");
    };
    // Drops the entries of the first frame, so the expected list begins with the update that makes
    // the new object.
    TakeJournal();
    bool startedBeforeDraw = false;
    QObject::connect(&runtime, &Runtime::Draw,
                     [&] { startedBeforeDraw = Probe::journal.contains("late comer start"); });
    StepFrame();
    EXPECT_TRUE(startedBeforeDraw);
    // The late comer wakes at once inside the maker's update and starts before the late pass. It
    // gets no update in this frame, only a late update.
    EXPECT_THAT(TakeJournal(), ElementsAre("maker update", "late comer awake", "late comer enable", "late comer start",
                                           "maker late", "late comer late"));
}

TEST_F(ObjectModel, AnInactiveObjectNeitherWakesNorUpdatesUntilItAndItsParentsAreActive) {
    Object& parent = Root().AddChild("parent");
    parent.SetActive(false);
    Probe& probe = AddProbe(parent, "child");
    StepFrame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The child's own switch is still on; its inactive parent alone keeps it asleep.
    EXPECT_FALSE(probe.Owner().IsActiveInHierarchy());
    EXPECT_TRUE(probe.Owner().IsActiveSelf());

    parent.SetActive(true);
    StepFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("child awake", "child enable", "child start", "child update", "child late"));

    probe.Owner().SetActive(false);
    StepFrame();
    parent.SetActive(false);
    probe.Owner().SetActive(true);
    EXPECT_FALSE(probe.Owner().IsActiveInHierarchy());
    // Only the child's own switch-off is journalled. By the time the parent goes inactive the
    // child is already disabled, and switching it on again below an inactive parent wakes nothing.
    EXPECT_THAT(TakeJournal(), ElementsAre("child disable"));

    // A disabled component wakes with its object, but starts and updates only once it is enabled.
    Probe& disabled = AddProbe(Root(), "disabled");
    // The root is active, so the probe has already woken and been enabled when this line runs.
    // That is why "enable" stands before "disable", and why no start follows until it is enabled
    // again.
    disabled.SetEnabled(false);
    StepFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("disabled awake", "disabled enable", "disabled disable"));
    disabled.SetEnabled(true);
    StepFrame();
    EXPECT_THAT(TakeJournal(), ElementsAre("disabled enable", "disabled start", "disabled update", "disabled late"));
}

TEST_F(ObjectModel, DestroyWaitsForTheEndOfTheFrameButDestroyImmediateDoesNot) {
    Probe& doomed = AddProbe(Root(), "doomed");
    Probe& watcher = AddProbe(Root(), "watcher");
    // These references turn false once their target is destroyed, so they can still be tested when
    // the plain C++ references no longer may be used.
    Ref<Object> doomedObject = doomed.Owner();
    Ref<Probe> doomedProbe = doomed;
    StepFrame();
    TakeJournal();

    // The watcher updates after the doomed one, and the doomed one still late-updates in this frame.
    watcher.onUpdate = [&] {
        watcher.onUpdate = nullptr;
        doomedObject->Destroy();
        // Destroy only marks the object, so the reference still holds for the rest of the frame.
        EXPECT_TRUE(doomedObject);
    };
    StepFrame();
    EXPECT_FALSE(doomedObject);
    EXPECT_FALSE(doomedProbe);
    EXPECT_THAT(TakeJournal(), ElementsAre("doomed update", "watcher update", "doomed late", "watcher late",
                                           "doomed disable", "doomed destroy"));
    EXPECT_EQ(Root().ChildCount(), 1);

    Ref<Object> watcherObject = watcher.Owner();
    // Outside a frame there is nothing to wait for: disable, destroy and the removal from the root
    // are done when the call returns.
    watcherObject->DestroyImmediate();
    EXPECT_FALSE(watcherObject);
    EXPECT_EQ(Root().ChildCount(), 0);
    EXPECT_THAT(TakeJournal(), ElementsAre("watcher disable", "watcher destroy"));
    StepFrame();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(ObjectModel, DestroyingAParentTakesItsChildrenAndTheirReferencesWithIt) {
    Object& parent = Root().AddChild("parent");
    Probe& child = AddProbe(parent, "child");
    Probe& grandchild = AddProbe(child.Owner(), "grandchild");
    const Ref<Object> refs[] = {parent, child.Owner(), grandchild.Owner()};
    Ref<Probe> probeRef = grandchild;

    parent.Destroy();
    // A second request in the same frame adds nothing: each probe below is disabled and destroyed
    // once.
    parent.Destroy();
    StepFrame();
    for (const auto& ref : refs) EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    // The children live through the whole frame, from start to late update, before they go. The
    // parent's disable and destroy then reach the child before the grandchild.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("child awake", "child enable", "grandchild awake", "grandchild enable", "child start",
                            "grandchild start", "child update", "grandchild update", "child late", "grandchild late",
                            "child disable", "child destroy", "grandchild disable", "grandchild destroy"));
}

TEST_F(ObjectModel, AnObjectThatDestroysItselfInItsUpdateFinishesThatUpdate) {
    Probe& probe = AddProbe(Root(), "self");
    Ref<Probe> ref = probe;
    probe.onUpdate = [&] {
        // Disable and destroy run inside this call, before the label changes, so the journal reads
        // "self disable" and not "gone disable". No late update follows.
        probe.Owner().DestroyImmediate();
        // Its memory lasts until the end of the frame.
        probe.label = "gone";
    };
    StepFrame();
    EXPECT_FALSE(ref);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("self awake", "self enable", "self start", "self update", "self disable", "self destroy"));
}

TEST_F(ObjectModel, LoadingASceneByNameReplacesTheOldOneAndKeepsTheKeptObjects) {
    // Objects below Kept belong to no scene, so they outlast each change of scene in this test.
    Probe& kept = AddProbe(runtime.Kept(), "kept");
    runtime.LoadSceneNow("Two");
    Ref<Object> a = runtime.ActiveScene().Root().Child("a");
    ASSERT_TRUE(a);
    // Drops the awake and enable entries; no frame has run yet, so all three starts are still to
    // come.
    TakeJournal();

    runtime.RegisterScene("Empty", [](Scene&) {});
    runtime.LoadScene("Empty");
    // The change waits for the end of the frame.
    EXPECT_EQ(runtime.ActiveScene().Name(), "Two");
    StepFrame();
    EXPECT_EQ(runtime.ActiveScene().Name(), "Empty");
    EXPECT_FALSE(a);
    EXPECT_TRUE(kept.Owner().IsActiveInHierarchy());
    // The old scene finishes its frame before it is torn down, and in each pass the kept probe
    // comes before those of the scene. It has no disable entry, as the change of scene leaves it
    // alone.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("kept start", "a start", "b start", "kept update", "a update", "b update", "kept late",
                            "a late", "b late", "a disable", "a destroy", "b disable", "b destroy"));

    // An unknown name is refused in the call itself, not at the end of the frame, so the active
    // scene stays.
    EXPECT_THROW(runtime.LoadScene("Nowhere"), std::invalid_argument);
    StepFrame();
    EXPECT_EQ(runtime.ActiveScene().Name(), "Empty");
}

TEST_F(ObjectModel, ASceneThatIsLoadedAtOnceFromInsideAFrameWaitsForTheEndOfThatFrame) {
    runtime.LoadSceneNow("Two");
    auto* a = runtime.ActiveScene().Root().Child("a")->Get<Probe>();
    StepFrame();
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        runtime.LoadSceneNow("Two");
        // The component whose update asked for it still runs.
        a->label = "old a";
    };
    TakeJournal();
    StepFrame();
    // The old scene is disabled and destroyed completely before the new one wakes, so the two
    // never run side by side.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a update", "b update", "old a late", "b late", "old a disable", "old a destroy",
                            "b disable", "b destroy", "a awake", "a enable", "b awake", "b enable"));
    EXPECT_TRUE(log.Has("inside a frame"));
}

TEST_F(ObjectModel, AFactoryThatThrowsIsLoggedAndLeavesWhatItMadeRunning) {
    runtime.RegisterScene("Broken", [](Scene& scene) {
        scene.Root().AddChild("made").Add<Probe>("made");
        throw std::runtime_error("The factory broke.");
    });
    runtime.LoadSceneNow("Broken");
    // The exception does not leave LoadSceneNow. It ends up in the log, and the object made before
    // the throw wakes as usual.
    EXPECT_TRUE(log.Has("The factory broke."));
    EXPECT_THAT(TakeJournal(), ElementsAre("made awake", "made enable"));
}

TEST_F(ObjectModel, SearchesSkipInactiveObjectsUnlessAskedAndGoDepthFirst) {
    Object& shelf = Root().AddChild("shelf");
    Object& left = shelf.AddChild("left");
    left.tag = "Vase";
    Object& inner = left.AddChild("inner");
    inner.tag = "Vase";
    Object& right = shelf.AddChild("right");
    right.tag = "Vase";
    right.Add<Probe>("right");
    // This also hides "inner", whose own switch is still on, because a search goes by the state of
    // the whole chain of parents.
    left.SetActive(false);

    EXPECT_EQ(shelf.FindByTag("Vase"), &right);
    EXPECT_EQ(shelf.FindByTag("Vase", Search::IncludeInactive), &left);
    // Depth first means that "inner", below "left", comes before "right", although "right" lies
    // nearer to the shelf.
    EXPECT_THAT(shelf.FindAllByTag("Vase", Search::IncludeInactive), ElementsAre(&left, &inner, &right));
    EXPECT_THAT(shelf.FindAllByTag("Vase"), ElementsAre(&right));
    EXPECT_EQ(shelf.FindByTag("Lantern"), nullptr);
    EXPECT_EQ(shelf.Child("right"), &right);
    // Child looks only one level down, so a grandchild is not found by its name.
    EXPECT_EQ(shelf.Child("inner"), nullptr);
    EXPECT_EQ(shelf.GetInChildren<Probe>(), right.Get<Probe>());
    // The search upwards begins at the object itself. For "inner" it passes "left", the shelf and
    // the root, none of which has a probe; "right" is only beside that path.
    EXPECT_EQ(right.GetInParent<Probe>(), right.Get<Probe>());
    EXPECT_EQ(inner.GetInParent<Probe>(), nullptr);

    inner.Add<Probe>("inner");
    EXPECT_EQ(shelf.GetAllInChildren<Probe>().size(), 1u);
    EXPECT_EQ(shelf.GetAllInChildren<Probe>(Search::IncludeInactive).size(), 2u);
}

TEST_F(ObjectModel, ReparentingKeepsTheLocalPoseAndRefusesACycle) {
    Object& a = Root().AddChild("a");
    Object& b = Root().AddChild("b");
    a.SetLocalPosition({1, 0, 0});
    b.SetLocalPosition({0, 2, 0});
    b.SetLocalEulerAngles({0, 90, 0});
    Object& child = a.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsAt(1, 0, 1));

    child.SetParent(b);
    EXPECT_EQ(child.Parent(), &b);
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 0, 1));
    // Turned 90° about y, forward becomes right.
    EXPECT_THAT(child.Position(), IsAt(1, 2, 0));
    // The child now hangs below b, so putting b below the child would close a loop. The call
    // throws instead.
    EXPECT_THROW(b.SetParent(child), std::invalid_argument);

    Object& c = Root().AddChild("c");
    c.SetSiblingIndex(0);
    std::vector<QString> order;
    for (Object* object : Root().Children()) order.push_back(object->name);
    // Index 0 moves c to the front and shifts the others back without changing their order.
    EXPECT_THAT(order, ElementsAre("c", "a", "b"));
}

TEST_F(ObjectModel, ACopyOfATemplatePointsInnerReferencesAtTheCopiesAndOuterOnesAtTheOriginals) {
    // These two objects are made outside any scene. Components added to them stay asleep until a
    // copy is put into one.
    Object outside("outside");
    Object original("template");
    original.tag = "Grave";
    original.SetLocalPosition({0.5f, 0, 0});
    Object& lid = original.AddChild("lid");
    lid.SetActive(false);
    auto& head = original.Add<Probe>("head");
    head.partner = lid;
    auto& tail = lid.Add<Probe>("tail");
    tail.partner = outside;
    tail.SetEnabled(false);
    // Nothing wakes in a template.
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Object& copy = Root().Instantiate(original);
    EXPECT_EQ(copy.Parent(), &Root());
    EXPECT_EQ(copy.tag, "Grave");
    EXPECT_THAT(copy.LocalPosition(), IsAt(0.5f, 0, 0));
    Object* copiedLid = copy.Child("lid");
    ASSERT_NE(copiedLid, nullptr);
    EXPECT_FALSE(copiedLid->IsActiveSelf());

    auto* copiedHead = copy.Get<Probe>();
    auto* copiedTail = copiedLid->Get<Probe>();
    ASSERT_NE(copiedHead, nullptr);
    ASSERT_NE(copiedTail, nullptr);
    EXPECT_EQ(copiedHead->label, "head");
    // The head's partner lay inside the copied tree, so it is mapped to the copy of the lid. The
    // tail's partner lay outside and stays the same object.
    EXPECT_EQ(copiedHead->partner.Get(), copiedLid);
    EXPECT_EQ(copiedTail->partner.Get(), &outside);
    EXPECT_FALSE(copiedTail->IsEnabled());
    // Only the copy's active parts wake, and the original is left as it was.
    EXPECT_THAT(TakeJournal(), ElementsAre("head awake", "head enable"));
    EXPECT_EQ(head.partner.Get(), &lid);
}

TEST_F(ObjectModel, AReferenceToAComponentIsCopiedAsTheSameComponentOnTheCopiedObject) {
    struct Holder : Component {
        Ref<Probe> probe;
        void Describe(Fields& fields) override { fields("probe", probe); }
    };
    Object original("template");
    auto& target = original.AddChild("target").Add<Probe>();
    original.Add<Holder>().probe = target;

    Object& copy = Root().Instantiate(original);
    // Comparing with the probe on the copied child shows that the reference moved to the copy's
    // component and does not point back into the template.
    EXPECT_EQ(copy.Get<Holder>()->probe.Get(), copy.Child("target")->Get<Probe>());
}

}  // namespace
}  // namespace velmora
