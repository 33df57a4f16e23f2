#pragma once
// An indexed set of controls of one kind and purpose. A handler wired to the set
// serves every member and tells them apart by Index().
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

namespace platform {

template <class T>
class ControlSet {
public:
    explicit ControlSet(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Creates member `index` with the set class's index-taking constructor.
    T& Make(int index) {
        if (index < 0) throw NilObjectException(name_ + ": negative index");
        if (size_t(index) >= members_.size()) members_.resize(size_t(index) + 1);
        members_[size_t(index)] = std::make_unique<T>(index);
        return *members_[size_t(index)];
    }

    // The member with that index; a missing member is a nil-object error.
    T& operator()(int index) const {
        T* m = Find(index);
        if (!m) throw NilObjectException(name_ + "(" + std::to_string(index) + ") does not exist");
        return *m;
    }

    T* Find(int index) const {
        if (index < 0 || size_t(index) >= members_.size()) return nullptr;
        return members_[size_t(index)].get();
    }

    // One past the highest index made.
    int Bound() const { return int(members_.size()); }

    template <class F>
    void ForEach(F&& f) const {
        for (auto& m : members_)
            if (m) f(*m);
    }

private:
    std::string name_;
    std::vector<std::unique_ptr<T>> members_;
};

}  // namespace platform
