// The transfer dialogs the home window's roads, the configuration editor, the message-panel
// tool and the diagnostic share: the programming dialog and its base, the configuration
// and message-panel read-back dialogs, the export of device images and the dialog that names
// a new configuration. They talk to a connected system through the workers of src/link and
// include no other window folder.
#pragma once
