/*
 * Builds the bytes of a Windows shortcut in memory, without writing a file. encode_shortcut
 * prepares COM and converts its arguments, encode_shell_link fills in a shell link object, and
 * save_to_memory serialises that object into a stream and copies it out. A failure at any of these
 * COM steps on the link or stream gives none.
 */
#include "platform/shortcut_file.h"

#include "platform/shortcuts.h"
#include "platform/windows/system.h"

#include <shlobj.h>
#include <wrl/client.h>

namespace torvyn {
namespace {

using Microsoft::WRL::ComPtr;

std::optional<std::string> save_to_memory(const ComPtr<IShellLinkW>& link) {
    ComPtr<IPersistStream> source;
    ComPtr<IStream> stream;
    STATSTG status{};
    // The steps run in order and stop at the first failure. TRUE makes the stream free its memory
    // when it is released.
    if (FAILED(link.As(&source)) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
        FAILED(source->Save(stream.Get(), TRUE)) ||
        FAILED(stream->Stat(&status, STATFLAG_NONAME))) {
        return std::nullopt;
    }
    std::string bytes(status.cbSize.QuadPart, '\0');
    // Saving leaves the position at the end of the data, so the stream must be rewound before it
    // is read.
    const bool read = SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) &&
                      stream->Read(bytes.data(), bytes.size(), nullptr) == S_OK;
    return read ? std::optional(bytes) : std::nullopt;
}

std::optional<std::string> encode_shell_link(const std::wstring& description, const Path& target) {
    ComPtr<IShellLinkW> link;
    const bool made = SUCCEEDED(CoCreateInstance(
                          CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))) &&
                      SUCCEEDED(link->SetPath(target.c_str())) &&
                      SUCCEEDED(link->SetIconLocation(target.c_str(), 0)) &&
                      SUCCEEDED(link->SetDescription(description.c_str())) &&
                      SUCCEEDED(link->SetWorkingDirectory(target.parent_path().c_str()));
    return made ? save_to_memory(link) : std::nullopt;
}

} // namespace

const std::string_view SHORTCUT_EXTENSION = ".lnk";

std::optional<std::string> encode_shortcut(std::string_view description, const Path& target) {
    // This fails on a thread that already uses COM in the other way, which serves as well.
    const bool initialised = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    auto bytes = encode_shell_link(to_wide(description), to_system_path(target));
    // Each successful initialisation must be balanced, also when COM was already running on this
    // thread. The COM pointers are gone by now, since they live inside encode_shell_link.
    if (initialised) CoUninitialize();
    return bytes;
}

} // namespace torvyn
