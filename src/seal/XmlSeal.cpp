#include "XmlSeal.h"

#include "SafeFile.h"
#include "SafeXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kLockName = "KorvaneLock";
constexpr const char* kValueAttr = "Value";
constexpr const char* kStreamName = "DataEncrypt";

struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using DocPtr = std::unique_ptr<xmlDoc, DocDeleter>;

struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

bool IsLock(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE && node->name != nullptr
        && std::strcmp(reinterpret_cast<const char*>(node->name), kLockName) == 0;
}

bool IsNamed(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && node->name != nullptr
        && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::string_view View(const xmlChar* text)
{
    return text == nullptr ? std::string_view{} : std::string_view(reinterpret_cast<const char*>(text));
}

// Feeds the digest with a walk in which no two different documents give the same bytes:
// every item is a one-byte kind followed by length-prefixed strings, and every element's
// content is closed by an end marker.
class CanonicalWalk {
public:
    explicit CanonicalWalk(EVP_MD_CTX* ctx) : ctx_(ctx) {}

    bool ok() const { return ok_; }

    void Document(const xmlDoc* doc)
    {
        for (const xmlNode* n = doc->children; n != nullptr; n = n->next)
            Node(n);
        Flush();
    }

private:
    // The walk feeds many pieces of a few bytes; the digest gets them in larger blocks.
    void Bytes(const void* data, size_t len)
    {
        if (len == 0)
            return;
        buffer_.append(static_cast<const char*>(data), len);
        if (buffer_.size() >= kBloc)
            Flush();
    }

    void Flush()
    {
        if (ok_ && !buffer_.empty() && EVP_DigestUpdate(ctx_, buffer_.data(), buffer_.size()) != 1)
            ok_ = false;
        buffer_.clear();
    }

    void Kind(char kind) { Bytes(&kind, 1); }

    void String(std::string_view s)
    {
        unsigned char len[8];
        uint64_t n = s.size();
        for (int i = 7; i >= 0; --i) {
            len[i] = static_cast<unsigned char>(n & 0xFF);
            n >>= 8;
        }
        Bytes(len, sizeof len);
        Bytes(s.data(), s.size());
    }

    void Namespace(const xmlNs* ns)
    {
        String(ns != nullptr ? View(ns->href) : std::string_view{});
    }

    void Node(const xmlNode* n)
    {
        switch (n->type) {
        case XML_ELEMENT_NODE: {
            if (IsLock(n))
                return; // the seal never covers itself
            Kind('E');
            Namespace(n->ns);
            String(View(n->name));
            for (const xmlNs* d = n->nsDef; d != nullptr; d = d->next) {
                Kind('N');
                String(View(d->prefix));
                String(View(d->href));
            }
            for (const xmlAttr* a = n->properties; a != nullptr; a = a->next) {
                Kind('A');
                Namespace(a->ns);
                String(View(a->name));
                const xmlNode* v = a->children;
                if (v != nullptr && v->next == nullptr && v->type == XML_TEXT_NODE) {
                    String(View(v->content)); // the usual case: one plain text child
                } else {
                    xmlChar* value = xmlNodeListGetString(a->doc, a->children, 1);
                    String(View(value));
                    xmlFree(value);
                }
            }
            for (const xmlNode* c = n->children; c != nullptr; c = c->next)
                Node(c);
            Kind('e');
            break;
        }
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            // Text and CDATA carry the same characters once read back.
            Kind('T');
            String(View(n->content));
            break;
        case XML_ENTITY_REF_NODE:
            Kind('R');
            String(View(n->name));
            break;
        case XML_COMMENT_NODE:
            Kind('C');
            String(View(n->content));
            break;
        case XML_PI_NODE:
            Kind('P');
            String(View(n->name));
            String(View(n->content));
            break;
        case XML_DTD_NODE: {
            const auto* dtd = reinterpret_cast<const xmlDtd*>(n);
            Kind('D');
            String(View(dtd->name));
            String(View(dtd->ExternalID));
            String(View(dtd->SystemID));
            break;
        }
        default:
            break;
        }
    }

    static constexpr size_t kBloc = 8192;
    EVP_MD_CTX* ctx_;
    bool ok_ = true;
    std::string buffer_;
};

// The seal value: the first 31 bits of the SHA-256 digest of the canonical walk, so it is
// a non-negative number that fits a signed 32-bit integer.
std::optional<uint32_t> SealOf(const xmlDoc* doc)
{
    std::unique_ptr<EVP_MD_CTX, DigestDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    CanonicalWalk walk(ctx.get());
    walk.Document(doc);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!walk.ok() || EVP_DigestFinal_ex(ctx.get(), md, &len) != 1 || len < 4)
        return std::nullopt;
    uint32_t v = (uint32_t(md[0]) << 24) | (uint32_t(md[1]) << 16) | (uint32_t(md[2]) << 8) | md[3];
    return v & 0x7FFFFFFFu;
}

// Blank text nodes are dropped so that the indentation added on saving is not content; a
// document with a DOCTYPE is neither checked nor sealed.
DocPtr Read(const std::string& path)
{
    return DocPtr(SafeXml::ReadFile(path));
}

// Counts KorvaneLock elements anywhere under `node`.
int CountLocks(const xmlNode* node)
{
    int count = 0;
    for (const xmlNode* c = node->children; c != nullptr; c = c->next) {
        if (IsLock(c))
            ++count;
        if (c->type == XML_ELEMENT_NODE)
            count += CountLocks(c);
    }
    return count;
}

void RemoveLocks(xmlNode* node)
{
    xmlNode* c = node->children;
    while (c != nullptr) {
        xmlNode* next = c->next;
        if (IsLock(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            RemoveLocks(c);
        }
        c = next;
    }
}

// Parses a decimal seal value written by us: digits only, no sign, no blanks.
std::optional<uint32_t> ParseValue(std::string_view text)
{
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    uint64_t v = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        v = v * 10 + uint64_t(ch - '0');
    }
    if (v > 0x7FFFFFFFu)
        return std::nullopt;
    return uint32_t(v);
}

// True when the document holds exactly one KorvaneLock, a child of the root, whose Value
// is the seal of the rest of the document.
bool IsIntact(const xmlDoc* doc)
{
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root == nullptr || CountLocks(reinterpret_cast<const xmlNode*>(doc)) != 1)
        return false;
    const xmlNode* lock = nullptr;
    for (const xmlNode* c = root->children; c != nullptr; c = c->next)
        if (IsLock(c))
            lock = c;
    if (lock == nullptr)
        return false;
    xmlChar* raw = xmlGetNoNsProp(lock, reinterpret_cast<const xmlChar*>(kValueAttr));
    std::optional<uint32_t> stored = ParseValue(View(raw));
    xmlFree(raw);
    std::optional<uint32_t> actual = SealOf(doc);
    return stored && actual && *stored == *actual;
}

// Replaces every KorvaneLock by one holding the document's seal, before DataEncrypt when
// the root has one, else as the root's last child.
bool Stamp(xmlDoc* doc)
{
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root == nullptr)
        return false;
    RemoveLocks(root);
    std::optional<uint32_t> seal = SealOf(doc);
    if (!seal)
        return false;
    xmlNode* lock = xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>(kLockName), nullptr);
    if (lock == nullptr)
        return false;
    const std::string value = std::to_string(*seal);
    xmlNewProp(lock, reinterpret_cast<const xmlChar*>(kValueAttr), reinterpret_cast<const xmlChar*>(value.c_str()));
    xmlNode* stream = nullptr;
    for (xmlNode* c = root->children; c != nullptr && stream == nullptr; c = c->next)
        if (IsNamed(c, kStreamName))
            stream = c;
    xmlNode* placed = stream != nullptr ? xmlAddPrevSibling(stream, lock) : xmlAddChild(root, lock);
    if (placed == nullptr) {
        xmlFreeNode(lock);
        return false;
    }
    return true;
}

} // namespace

TGestionSignXml::TGestionSignXml(Component* /*owner*/) {}

unsigned char TGestionSignXml::Lock_XML_KorvaneFile(const std::string& path)
{
    DocPtr doc = Read(path);
    if (!doc || xmlDocGetRootElement(doc.get()) == nullptr)
        return 0;
    SafeFile::TempBeside temp(path);
    if (temp.Path().empty())
        return 0;
    const char* encoding = reinterpret_cast<const char*>(doc->encoding);
    const std::string kept = encoding != nullptr ? encoding : "";
    // Saving can change the tree as read back (adjacent text runs merge, for instance), so
    // the saved file is read again and stamped once more until its seal holds. One round
    // is the rule; the second absorbs what the first save normalised.
    for (int round = 0; round < 3; ++round) {
        if (!Stamp(doc.get()))
            return 0;
        if (xmlSaveFormatFileEnc(temp.Path().c_str(), doc.get(), kept.empty() ? nullptr : kept.c_str(), 1) < 0)
            return 0;
        DocPtr back = Read(temp.Path());
        if (!back)
            return 0;
        if (IsIntact(back.get()))
            return temp.Commit() ? 1 : 0;
        doc = std::move(back);
    }
    return 0;
}

bool TGestionSignXml::Is_XML_KorvaneFile(const std::string& path)
{
    DocPtr doc = Read(path);
    return doc && IsIntact(doc.get());
}

unsigned char TGestionSignXml::Lock_XML_KorvaneDoc(xmlDoc* doc)
{
    return doc != nullptr && Stamp(doc) ? 1 : 0;
}

bool TGestionSignXml::Is_XML_KorvaneDoc(const xmlDoc* doc)
{
    return doc != nullptr && IsIntact(doc);
}
