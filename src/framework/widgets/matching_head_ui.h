// One player's slot on the matching page: a spinner in "hide" until "show" reveals who it is.
#pragma once

#include "engine/scene/object.h"

namespace ravlo {

class MatchingHeadUI final : public engine::Component {
public:
    // `head` is a picture's path or a web address.
    void ShowInfo(std::string_view head, std::string_view name, bool isme) const;

    void OnCreate() override;

private:
    engine::Handle<engine::Object> showHead;
    engine::Handle<engine::Object> hideHead;
};

}  // namespace ravlo
