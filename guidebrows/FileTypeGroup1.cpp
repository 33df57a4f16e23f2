/*
 * Builds the HTML file type once and keeps it, with a list of the set's types, for the rest of the
 * run.
 */
#include "guidebrows/FileTypeGroup1.h"

#include <memory>

namespace guidebrows::FileTypeGroup1 {

namespace {
std::unique_ptr<platform::FileType> pHtml;
std::vector<const platform::FileType*> pAllFileTypes;
}  // namespace

void Initialize() {
    if (pHtml) return;
    pHtml = std::make_unique<platform::FileType>();
    pHtml->Name = "text/html";
    pHtml->Extensions = ".html;.htm";
    pHtml->MacType = "TEXT";
    pHtml->MacCreator = "";
    pHtml->MimeType = "text/html";
    pHtml->Imported = false;
    pHtml->ConformsTo = "public.text";
    pHtml->UTI = "public.html";
    // The list borrows the pointer while pHtml owns the object, so pHtml must not be reset while
    // the list is in use.
    pAllFileTypes.push_back(pHtml.get());
    platform::RegisterFileType(*pHtml);
}

const platform::FileType* Html() { return pHtml.get(); }
const std::vector<const platform::FileType*>& AllFileTypes() { return pAllFileTypes; }

}  // namespace guidebrows::FileTypeGroup1
