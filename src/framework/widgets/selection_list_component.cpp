/*
 * Opens and closes a drop-down list and keeps the chosen entry. Clicks on the component fold or
 * unfold the list with a tween, and clicks on a cell go through Choose, which closes it at once.
 * The scrolling view asks FillCell for each cell it shows, so choice has to be up to date before
 * cells are filled.
 */
#include "framework/widgets/selection_list_component.h"

#include "engine/core/settings.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"

namespace ravlo {
namespace {

using engine::Object;
using engine::Tween;
using engine::Vec3;

constexpr float UnfoldSeconds = 0.2f;
constexpr Vec3 Folded{1, 0, 1};
constexpr Vec3 Unfolded{1};

}  // namespace

void SelectionListComponent::Configure(engine::Settings& settings) { settings.Read("defaultRander", DefaultRander); }

void SelectionListComponent::OnCreate() {
    list = ElementsOf(Self()).Element<SuperScaleView>("list");
    if (DefaultRander) list->RenderWith(this, &SelectionListComponent::FillCell);
    list->Self().SetActive(false);
}

void SelectionListComponent::OnClick(const engine::PointerEvent&) {
    Object& box = list->Self();
    Tween::KillAllOf(box);
    if (box.IsActiveSelf()) {
        // A click midway through unfolding starts the fold from full size. The list stays active
        // until the fold is done.
        box.SetLocalScale(Unfolded);
        Tween::Scale(box, Folded, UnfoldSeconds).OnComplete([self = engine::Handle(this)] { self->ShowList(false); });
    } else {
        ShowList(true);
        box.SetLocalScale(Folded);
        Tween::Scale(box, Unfolded, UnfoldSeconds);
    }
}

void SelectionListComponent::SetEntries(const std::vector<Entry>& entries) {
    // Set before the data, because filling the cells compares each entry with it.
    choice = entries.empty() ? nullptr : entries.front();
    list->SetDatas(entries);
    if (choice && SelectHandle) SelectHandle(choice);
}

void SelectionListComponent::FillCell(const ElementsOf& cell, int, const Entry& entry) {
    cell.SetText("content", entry->Content);
    cell.Show("bg", entry == choice);
    auto& clicked = cell.Self().GetOrAdd<engine::Button>().clicked;
    // Cells are reused for other entries. Without this, one click would also choose the entries
    // the cell showed before.
    clicked.Clear();
    clicked.Subscribe(this, [this, entry] { Choose(entry); });
}

// Taken by value: Refresh can refill the clicked cell, which clears the handler holding the
// captured entry.
void SelectionListComponent::Choose(Entry entry) {
    ElementsOf(Self()).SetText("title", entry->Content);
    choice = entry;
    ShowList(false);
    if (SelectHandle) SelectHandle(entry);
    list->Refresh();
}

void SelectionListComponent::ShowList(bool shown) {
    list->Self().SetActive(shown);
    Object& arrow = ElementsOf(Self()).Element("arrow");
    arrow.SetLocalScale({arrow.LocalScale().x, shown ? -1 : 1, arrow.LocalScale().z});
}

}  // namespace ravlo
