// Creates the SDK's classes from their full names, which is how the binding table and the result constants name them.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace plurn {

// The root of every class that can be created by name.
class Creatable {
public:
    virtual ~Creatable() = default;
};

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Creatable>()>;

    // Adds a class, in place of any that had the name. The SDK's own classes are registered from the start.
    static void Register(const std::string& fullName, Factory factory);

    // How to create the class of that name; empty when this build has none.
    static Factory GetTypeByFullName(const std::string& fullName);

    // Throws when the class is absent or is not a `T`.
    template <class T>
    static std::shared_ptr<T> CreateInstance(const std::string& className) {
        const Factory type = GetTypeByFullName(className);
        if (auto instance = std::dynamic_pointer_cast<T>(type ? type() : nullptr)) return instance;
        throw std::runtime_error(className + " 不可转为 " + T::InterfaceName + ",请检查是否引入" + className);
    }
};

}  // namespace plurn
