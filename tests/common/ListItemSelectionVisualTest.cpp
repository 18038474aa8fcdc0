/*
 * Checks that list entries under one parent show which of them is selected, each through its own
 * marker child. The fixture copies the entries from a switched-off template, switches them on and
 * gives each an index. Selecting one has to clear the markers of its siblings, so the tests read
 * each marker's own active flag, which can still be told when the entry above it is hidden.
 */
#include "common/ListItemSelectionVisual.h"
#include "support/Support.h"

namespace velmora {
namespace {

/// A list whose template item, first and inactive, is copied for three entries.
class ListMarkers : public SceneTest {
protected:
    ListMarkers() {
        Object& item = content.AddChild("Template");
        item.SetActive(false);
        auto& visual = item.Add<ListItemSelectionVisual>();
        visual.selectedVisual = item.AddChild("Selected");
        for (int i = 0; i < 3; ++i) {
            items.push_back(content.Instantiate(item).Get<ListItemSelectionVisual>());
            items.back()->Owner().SetActive(true);
            // Indices start at 10, so a stored index cannot be mistaken for the position in the
            // list: the third copy must report 12, not 2.
            items.back()->Initialize(10 + i, i == 1);
        }
        templateItem = &visual;
    }

    std::vector<bool> Marked() const {
        std::vector<bool> marked;
        for (const auto* item : items) marked.push_back(item->Owner().Child("Selected")->IsActiveSelf());
        return marked;
    }

    Object& content = Root().AddChild("Content");
    std::vector<ListItemSelectionVisual*> items;
    ListItemSelectionVisual* templateItem;
};

TEST_F(ListMarkers, EachCopyMarksItsOwnEntry) {
    EXPECT_THAT(Marked(), testing::ElementsAre(false, true, false));
    EXPECT_EQ(items[2]->ArrayIndex(), 12);
}

TEST_F(ListMarkers, SelectingAnEntryUnmarksAllOthersHiddenOnesIncluded) {
    items[0]->Owner().SetActive(false);
    // Marks the template and a hidden entry by hand first, so that Select has a marker to clear on
    // both.
    templateItem->SetSelected(true);
    items[0]->SetSelected(true);
    items[2]->Select();
    EXPECT_THAT(Marked(), testing::ElementsAre(false, false, true));
    EXPECT_FALSE(templateItem->selectedVisual->IsActiveSelf());
}

TEST_F(ListMarkers, AnItemWithoutAMarkerOrAListIsLeftAlone) {
    auto& loose = Root().AddChild("Loose").Add<ListItemSelectionVisual>();
    loose.Initialize(3, true);
    loose.Select();
    EXPECT_EQ(loose.ArrayIndex(), 3);
}

}  // namespace
}  // namespace velmora
