// Windows, frames and dialogs of the program.
#pragma once
