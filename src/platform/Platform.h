// Qt stand-ins for the original platform: settings, program folder, prompts, widgets.
#pragma once
