// Calls into a phone's Java side by name. A reference is released with its last pointer.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Facility.h"

// What any call throws when a class or member is missing, or the Java side has thrown.
struct JavaError : std::runtime_error {
    using runtime_error::runtime_error;
};

// An object, or a class, whose members are then the static ones.
class JavaObject {
public:
    using Pointer = std::shared_ptr<JavaObject>;
    using Value = std::variant<std::monostate, int, std::string, Pointer>;
    using Arguments = std::vector<Value>;

    virtual ~JavaObject() = default;

    template <class Result = Value>
    Result Call(const std::string& method, const Arguments& arguments = {}) {
        return As<Result>(Invoke(method, arguments));
    }

    template <class Result>
    Result Field(const std::string& name) {
        return As<Result>(ReadField(name));
    }

private:
    virtual Value Invoke(const std::string& method, const Arguments& arguments) = 0;
    virtual Value ReadField(const std::string& name) = 0;

    template <class Result>
    static Result As(const Value& value) {
        if constexpr (std::same_as<Result, Value>) {
            return value;
        } else {
            if (!std::holds_alternative<Result>(value)) throw JavaError("a result has an unexpected type");
            return std::get<Result>(value);
        }
    }
};

class JavaBridge : public Facility<JavaBridge> {
public:
    // False on a developer's machine, where there is no Java side to call.
    virtual bool Present() const = 0;

    virtual JavaObject::Pointer Class(const std::string& name) = 0;
    virtual JavaObject::Pointer New(const std::string& className,
                                    const JavaObject::Arguments& arguments = {}) = 0;
    virtual JavaObject::Pointer CurrentActivity() = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    // Returns at once, without the player's answer.
    virtual void RequestPermission(const std::string& permission) = 0;
};
