/*
 * Keeps a tree of named components in which each one owns and deletes its children. Each also
 * indexes its children by name, with ASCII letters upper-cased, so lookups ignore case. A new
 * component attaches itself to its owner and a destroyed one detaches, keeping children_ and
 * index_ in step. When siblings share a name, the index holds one of them, and IndexRemove hands
 * the entry to the next sibling with that name in attach order. Unnamed children are kept but
 * never indexed.
 */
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
    // A name held by another sibling in any mix of case is refused: with a sibling "Pump",
    // renaming to "PUMP" answers false.
    if (owner_ != nullptr && !name.empty()) {
        Component* other = owner_->FindChild(name);
        if (other != nullptr && other != this)
            return false;
    }
    // The entry is removed under the old name before it changes, since IndexRemove looks it up by
    // the current name.
    if (owner_ != nullptr)
        owner_->IndexRemove(this);
    name_ = name;
    if (owner_ != nullptr)
        owner_->IndexAdd(this);
    return true;
}

Component* Component::FindChild(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    auto it = index_.find(Key(name));
    return it != index_.end() ? it->second : nullptr;
}

bool Component::DeleteChild(Component* child)
{
    // Only this component's own children can be deleted through it; the child's destructor then
    // detaches it.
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
        // Only ASCII a to z are folded; any other byte, including those of UTF-8 sequences, must
        // match exactly.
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
    IndexAdd(child);
}

void Component::Detach(Component* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    IndexRemove(child);
}

std::string Component::Key(std::string_view name)
{
    std::string k(name);
    for (char& c : k)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return k;
}

void Component::IndexAdd(Component* child)
{
    // try_emplace leaves an existing entry alone, so the first sibling indexed under a name keeps
    // it.
    if (!child->name_.empty())
        index_.try_emplace(Key(child->name_), child);
}

void Component::IndexRemove(Component* child)
{
    if (child->name_.empty())
        return;
    const std::string k = Key(child->name_);
    auto it = index_.find(k);
    // An entry held by a same-named sibling is left in place.
    if (it == index_.end() || it->second != child)
        return;
    index_.erase(it);
    // A sibling built directly (not through Create) may share the name: it takes over.
    for (Component* c : children_)
        if (c != child && SameName(c->name_, child->name_)) {
            index_.emplace(k, c);
            break;
        }
}
