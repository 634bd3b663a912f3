// An answer of the platform's services, with its body read as a record.
#pragma once

#include <utility>

#include "services/sdk/records/http.h"
#include "services/sdk/xjson.h"

namespace plurn {

template <class T = void>
class VextoApiResponse;

template <>
class VextoApiResponse<void> {
public:
    explicit VextoApiResponse(HttpPostSuccessResult result) : HttpResponse(std::move(result)) {}

    const std::string& BodyString() const { return HttpResponse.Data; }
    int64_t StateCode() const { return HttpResponse.StateCode; }
    bool IsSuccess() const { return StateCode() == StatusOk; }

    template <class Body>
    Body ReadBodyAs() const {
        return XJson::FromJson<Body>(BodyString());
    }

    template <class Body>
    VextoApiResponse<Body> ToResponse() const {
        return VextoApiResponse<Body>(HttpResponse);
    }

    HttpPostSuccessResult HttpResponse;

private:
    static constexpr int64_t StatusOk = 200;
};

template <class T>
class VextoApiResponse : public VextoApiResponse<> {
public:
    explicit VextoApiResponse(HttpPostSuccessResult result) : VextoApiResponse<>(std::move(result)) {
        if (IsSuccess()) Body = ReadBodyAs<T>();
    }

    T Body{};
};

}  // namespace plurn
