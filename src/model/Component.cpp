#include "Component.h"

#include <algorithm>

Component::Component(Component* owner, std::string name)
    : owner_(owner), name_(std::move(name))
{
    if (owner_ != nullptr)
        owner_->Attach(this);
}

Component::~Component()
{
    // Children go first, newest first, so no child outlives what it may point to.
    while (!children_.empty()) {
        Component* c = children_.back();
        children_.pop_back();
        c->owner_ = nullptr;
        delete c;
    }
    if (owner_ != nullptr)
        owner_->Detach(this);
}

bool Component::SetName(const std::string& name)
{
    if (owner_ != nullptr && !name.empty()) {
        Component* other = owner_->FindChild(name);
        if (other != nullptr && other != this)
            return false;
    }
    name_ = name;
    return true;
}

Component* Component::FindChild(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    for (Component* c : children_)
        if (SameName(c->name_, name))
            return c;
    return nullptr;
}

bool Component::DeleteChild(Component* child)
{
    if (child == nullptr || child->owner_ != this)
        return false;
    delete child;
    return true;
}

bool Component::SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

void Component::Attach(Component* child)
{
    children_.push_back(child);
}

void Component::Detach(Component* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}
