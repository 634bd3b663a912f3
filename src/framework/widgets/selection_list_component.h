// A drop-down choice: a click opens its SuperScaleView "list", and the chosen entry shows in "title" beside "arrow".
#pragma once

#include "engine/ui/pointer.h"
#include "framework/pages/elements.h"
#include "framework/widgets/super_scale_view.h"

namespace ravlo {

// An entry; derive from it to carry more than the text.
struct SelectionItemData {
    explicit SelectionItemData(std::string content) : Content(std::move(content)) {}
    virtual ~SelectionItemData() = default;

    std::string Content;
};

class SelectionListComponent final : public engine::Component, public engine::PointerListener {
public:
    using Entry = std::shared_ptr<SelectionItemData>;

    // The first entry, if there is one, becomes the choice.
    template <std::derived_from<SelectionItemData> T>
    void SetDatas(const std::vector<std::shared_ptr<T>>& items) {
        SetEntries({items.begin(), items.end()});
    }

    const Entry& Choice() const { return choice; }

    void Configure(engine::Settings& settings) override;
    void OnCreate() override;
    void OnClick(const engine::PointerEvent& event) override;

    std::function<void(const Entry&)> SelectHandle;
    // Whether it fills the cells itself: the text "content", and "bg" behind the choice.
    bool DefaultRander = true;

private:
    void SetEntries(const std::vector<Entry>& entries);
    void FillCell(const ElementsOf& cell, int index, const Entry& entry);
    void Choose(Entry entry);
    void ShowList(bool shown);

    engine::Handle<SuperScaleView> list;
    Entry choice;
};

}  // namespace ravlo
