// Editing pages of the Kesta (6 keys, 1 lamp) and Sorvel (18 square keys, 3 lamps) keypads:
// everything they do is the family's, driven by their tables.
#pragma once

#include "App_frameclavier.h"

class TFrameKesta : public TFrameClavier {
    Q_OBJECT
public:
    explicit TFrameKesta(QWidget* owner);
    static const TModeleClavier& Table();
};

class TFrameSorvel : public TFrameClavier {
    Q_OBJECT
public:
    explicit TFrameSorvel(QWidget* owner);
    static const TModeleClavier& Table();
};
