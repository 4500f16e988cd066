// Integrity seal of the system's XML files (configuration, message-panel and data files).
// The seal is a digest of the document's content, so an edit made outside the program is
// caught on reading. It is not a secret and no key is built in.
#pragma once

#include <string>

class Component;
typedef struct _xmlDoc xmlDoc;

class TGestionSignXml {
public:
    explicit TGestionSignXml(Component* owner = nullptr);

    // Seals the file in place: any KorvaneLock element under the root is replaced by one
    // KorvaneLock Value="<decimal>" placed before DataEncrypt when the root has one, else
    // last. Answers 1 when sealed, 0 when the file could not be read or written (the file
    // is then left as it was).
    unsigned char Lock_XML_KorvaneFile(const std::string& path);

    // True for a file sealed by Lock_XML_KorvaneFile and not changed since.
    bool Is_XML_KorvaneFile(const std::string& path);

    // The same two on a document already in memory, for a writer that seals before it
    // saves and a reader that parses once. A document read back from a file gives the
    // answer the file would (parse it without blank text nodes, as the readers do).
    unsigned char Lock_XML_KorvaneDoc(xmlDoc* doc);
    bool Is_XML_KorvaneDoc(const xmlDoc* doc);
};
