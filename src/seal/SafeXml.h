// The one way every reader of the system parses an XML file. No file we write or ship has
// a DOCTYPE, and a document type is the road to entity expansion (a few kilobytes that
// grow into gigabytes once the references are resolved) and to outside fetches: a document
// that declares one is refused as soon as the declaration is met, before any of it is read.
#pragma once

#include <string>

typedef struct _xmlDoc xmlDoc;

namespace SafeXml {

// Parses the file without blank text nodes, network access or entity substitution. Null
// when the file cannot be read, is not well formed or declares a document type. The
// caller frees the document with xmlFreeDoc.
xmlDoc* ReadFile(const std::string& path);

} // namespace SafeXml
