// Configuration files, message-panel files, the tag stream and device images.
#pragma once
