// Qt stand-ins for the original platform: settings, program folder, prompts, widgets.
#pragma once

#include "NameValidator.h"
#include "Pictures.h"
#include "QtPrompt.h"
#include "QtrApplication.h"
#include "Settings.h"
#include "TextTable.h"
#include "Widgets.h"
