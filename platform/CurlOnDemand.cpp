// libcurl for the programs that use it, loaded when they first call it: the
// libraries it depends on (TLS, SSH, LDAP, Kerberos and others) are no
// longer loaded at every start, before the window can show. These are
// libcurl's own functions, as its header declares them, each calling the
// library's function of the same name; without the library they fail as
// libcurl does when it cannot start (CURLE_FAILED_INIT, no handle).

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>
#include <dlfcn.h>

namespace {

void* library()
{
    static void* const s_pLibrary = ::dlopen(KZ_CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    return s_pLibrary;
}

template <class F> F* resolve(const char* pszName)
{
    void* pLibrary = library();
    return pLibrary ? reinterpret_cast<F*>(::dlsym(pLibrary, pszName)) : nullptr;
}

} // namespace

// The library's function of this name, looked up once.
#define KZ_CURL(name) static auto* const pfn = resolve<decltype(::name)>(#name)
// A function that hands its arguments on and gives `fallback` without the
// library; one that returns nothing.
#define KZ_CURL_CALL(type, name, fallback, params, args)                                           \
    type name params                                                                               \
    {                                                                                              \
        KZ_CURL(name);                                                                             \
        return pfn ? pfn args : fallback;                                                          \
    }
#define KZ_CURL_VOID(name, params, args)                                                           \
    void name params                                                                               \
    {                                                                                              \
        KZ_CURL(name);                                                                             \
        if (pfn)                                                                                   \
            pfn args;                                                                              \
    }

extern "C" {

KZ_CURL_CALL(CURLcode, curl_global_init, CURLE_FAILED_INIT, (long flags), (flags))
KZ_CURL_CALL(CURL*, curl_easy_init, nullptr, (void), ())
KZ_CURL_CALL(CURLcode, curl_easy_perform, CURLE_FAILED_INIT, (CURL * pCurl), (pCurl))
KZ_CURL_VOID(curl_easy_cleanup, (CURL * pCurl), (pCurl))
KZ_CURL_CALL(
    const char*, curl_easy_strerror, "libcurl could not be loaded", (CURLcode eCode), (eCode))
KZ_CURL_CALL(struct curl_slist*, curl_slist_append, nullptr,
    (struct curl_slist * pList, const char* pszText), (pList, pszText))
KZ_CURL_VOID(curl_slist_free_all, (struct curl_slist * pList), (pList))
KZ_CURL_CALL(curl_mime*, curl_mime_init, nullptr, (CURL * pCurl), (pCurl))
KZ_CURL_VOID(curl_mime_free, (curl_mime * pMime), (pMime))
KZ_CURL_CALL(curl_mimepart*, curl_mime_addpart, nullptr, (curl_mime * pMime), (pMime))
KZ_CURL_CALL(CURLcode, curl_mime_data, CURLE_FAILED_INIT,
    (curl_mimepart * pPart, const char* pData, size_t nSize), (pPart, pData, nSize))
KZ_CURL_CALL(CURLcode, curl_mime_type, CURLE_FAILED_INIT,
    (curl_mimepart * pPart, const char* pszType), (pPart, pszType))
KZ_CURL_CALL(CURLcode, curl_mime_filename, CURLE_FAILED_INIT,
    (curl_mimepart * pPart, const char* pszName), (pPart, pszName))
KZ_CURL_CALL(CURLcode, curl_mime_encoder, CURLE_FAILED_INIT,
    (curl_mimepart * pPart, const char* pszEncoding), (pPart, pszEncoding))

CURLcode curl_easy_setopt(CURL* pCurl, CURLoption eOption, ...)
{
    KZ_CURL(curl_easy_setopt);
    if (!pfn)
        return CURLE_FAILED_INIT;
    // The option's number says the type of its one argument, as in libcurl.
    va_list args;
    va_start(args, eOption);
    CURLcode eResult;
    if (eOption < CURLOPTTYPE_OBJECTPOINT)
        eResult = pfn(pCurl, eOption, va_arg(args, long));
    else if (eOption < CURLOPTTYPE_FUNCTIONPOINT)
        eResult = pfn(pCurl, eOption, va_arg(args, void*));
    else if (eOption < CURLOPTTYPE_OFF_T)
        eResult = pfn(pCurl, eOption, va_arg(args, void (*)()));
    else if (eOption < CURLOPTTYPE_BLOB)
        eResult = pfn(pCurl, eOption, va_arg(args, curl_off_t));
    else
        eResult = pfn(pCurl, eOption, va_arg(args, void*));
    va_end(args);
    return eResult;
}

CURLcode curl_easy_getinfo(CURL* pCurl, CURLINFO eInfo, ...)
{
    KZ_CURL(curl_easy_getinfo);
    // Every kind of information is written through a pointer.
    va_list args;
    va_start(args, eInfo);
    void* pOut = va_arg(args, void*);
    va_end(args);
    return pfn ? pfn(pCurl, eInfo, pOut) : CURLE_FAILED_INIT;
}

} // extern "C"
