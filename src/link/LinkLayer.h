// Serial transport and the workers that talk to a connected system. No widgets here.
#pragma once
