// Downloads a text or a picture and calls back once, on a later frame, with nothing after a failure.
// Nothing cancels a download, so an action must check that whoever asked is still there.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/util/host.h"

namespace ravlo {

class WWW final : public engine::Component {
public:
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using PictureCallback = Host::PictureCallback;

    static WWW& Inst();

    void GetText(std::string url, TextCallback action) { WebRequest(std::move(url), std::move(action)); }
    void GetTexture(std::string url, PictureCallback action) { WebRequests(std::move(url), std::move(action)); }

private:
    engine::Task<> WebRequest(std::string url, TextCallback action);
    engine::Task<> WebRequests(std::string url, PictureCallback action);
};

}  // namespace ravlo
