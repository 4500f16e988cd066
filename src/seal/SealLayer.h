// Integrity seal of the system's XML files.
#pragma once
