// Ownership tree of the configuration model: every object has an owner that frees it, and
// children are found again by name. Names compare without regard to letter case, as the
// tools that wrote the stored files did.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class Component {
public:
    explicit Component(Component* owner = nullptr, std::string name = {});
    virtual ~Component();

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }

    // Renames the component; refused (false) when a sibling already bears the name.
    bool SetName(const std::string& name);

    // Children in creation order.
    const std::vector<Component*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }

    // Case-insensitive lookup; null when absent.
    Component* FindChild(std::string_view name) const;

    // Lookup with a class check: a child of another class answers null.
    template <class T>
    T* Find(std::string_view name) const
    {
        return dynamic_cast<T*>(FindChild(name));
    }

    // Creates a child owned by `owner`. A name already taken among the owner's children
    // is refused with null and nothing is created (the original framework threw here).
    template <class T, class... Args>
    static T* Create(Component* owner, const std::string& name, Args&&... args)
    {
        if (owner != nullptr && !name.empty() && owner->FindChild(name) != nullptr)
            return nullptr;
        return new T(std::forward<Args>(args)..., owner, name);
    }

    // Frees a child this component owns; false when it is not one of ours.
    bool DeleteChild(Component* child);

    static bool SameName(std::string_view a, std::string_view b);

private:
    void Attach(Component* child);
    void Detach(Component* child);
    void IndexAdd(Component* child);
    void IndexRemove(Component* child);
    static std::string Key(std::string_view name);

    Component* owner_ = nullptr;
    std::string name_;
    std::vector<Component*> children_;
    // Families are probed index by index, so lookups by name must not scan every sibling.
    // Holds, for each name, the first child in creation order that bears it.
    std::unordered_map<std::string, Component*> index_;
};
