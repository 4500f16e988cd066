// One instance of a helper for all who hold it: made on first need, freed with the last
// holder, made again when needed after that.
#pragma once

#include <memory>

template <class T>
std::shared_ptr<T> InstancePartagee()
{
    static std::weak_ptr<T> instance;
    std::shared_ptr<T> p = instance.lock();
    if (!p) {
        p = std::make_shared<T>();
        instance = p;
    }
    return p;
}
