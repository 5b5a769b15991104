/*
 * Starts a child process from a command, waits for it to end, and tells this process its own id
 * and arguments. start_process turns the command into a command line and system paths, then lets a
 * StartSettings copy the standard handles and list them as the only ones to inherit. That object
 * must outlive the CreateProcessW call, because the start information points into its vectors. The
 * result is a WindowsProcess, which owns the process handle until it is destroyed.
 */
#include "platform/process.h"

#include <span>

#include "platform/command_line.h"
#include "platform/windows/system.h"

#include <shellapi.h>

namespace torvyn {
namespace {

class WindowsProcess final : public Process {
public:
    // Takes over both handles. The thread's is closed at once because nothing here uses it;
    // closing a handle does not end what it refers to.
    explicit WindowsProcess(const PROCESS_INFORMATION& started) : handle_(started.hProcess) {
        CloseHandle(started.hThread);
    }

    // Blocks without a time limit. Exit codes are unsigned, so a crash code such as 0xC0000005
    // comes out negative, as -1073741819.
    IoResult<int> wait() override {
        TRY(check_call(WaitForSingleObject(handle_.get(), INFINITE) == WAIT_OBJECT_0));
        DWORD code = 0;
        TRY(check_call(GetExitCodeProcess(handle_.get(), &code)));
        return static_cast<int>(code);
    }

private:
    Handle handle_;
};

/// A start that passes on our standard handles and no others. Sockets are inheritable unless they
/// are told otherwise, and a game would hold them open for hours.
class StartSettings {
public:
    StartSettings() {
        info_.StartupInfo.cb = sizeof info_;
        info_.StartupInfo.hStdInput = share(STD_INPUT_HANDLE);
        info_.StartupInfo.hStdOutput = share(STD_OUTPUT_HANDLE);
        info_.StartupInfo.hStdError = share(STD_ERROR_HANDLE);
        if (!shared_.empty()) list_shared_handles();
    }

    StartSettings(const StartSettings&) = delete;

    ~StartSettings() {
        // The list lives in attributes_, which is still intact here, since members are destroyed
        // only after this body.
        if (inherits()) DeleteProcThreadAttributeList(info_.lpAttributeList);
        for (HANDLE handle : shared_) {
            CloseHandle(handle);
        }
    }

    // Both the start flag and the inherit argument follow from this, so if the list cannot be
    // built the child inherits nothing, rather than every inheritable handle.
    bool inherits() const { return info_.lpAttributeList != nullptr; }
    DWORD flags() const { return inherits() ? EXTENDED_STARTUPINFO_PRESENT : 0; }
    STARTUPINFOW* info() { return &info_.StartupInfo; }

private:
    /// An inheritable copy; null for a stream that this process lacks, as a window program may.
    HANDLE share(DWORD stream) {
        HANDLE original = GetStdHandle(stream);
        HANDLE self = GetCurrentProcess();
        HANDLE copy = nullptr;
        // INVALID_HANDLE_VALUE equals the pseudo handle of the current process, so without the
        // check the copy would succeed and give the child a handle to this process.
        const bool copied =
            original != INVALID_HANDLE_VALUE &&
            DuplicateHandle(self, original, self, &copy, 0, TRUE, DUPLICATE_SAME_ACCESS);
        return copied ? shared_.emplace_back(copy) : nullptr;
    }

    void list_shared_handles() {
        SIZE_T size = 0;
        // Called without a buffer, this fails by design and only reports the size needed.
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        attributes_.resize(size);
        auto* const list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes_.data());
        // The list keeps a pointer to the data of shared_ instead of a copy, so no handle may be
        // added after this.
        if (InitializeProcThreadAttributeList(list, 1, 0, &size) &&
            UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, shared_.data(),
                                      shared_.size() * sizeof(HANDLE), nullptr, nullptr)) {
            info_.lpAttributeList = list;
            info_.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
        }
    }

    STARTUPINFOEXW info_{};
    std::vector<HANDLE> shared_;
    std::vector<std::byte> attributes_;
};

} // namespace

IoResult<std::unique_ptr<Process>> start_process(const Command& command) {
    std::wstring line = to_wide(build_command_line(command));
    // The system would drop everything after it.
    if (line.find(L'\0') != std::wstring::npos) {
        return fail(make_system_error(ERROR_INVALID_PARAMETER));
    }

    const std::wstring program = to_system_path(command.program);
    const std::wstring folder = to_system_path(command.working_folder);
    StartSettings settings;
    const DWORD flags = settings.flags() | (command.hidden ? CREATE_NO_WINDOW : 0);
    PROCESS_INFORMATION started{};
    // CreateProcessW may write into the command line, so it gets the mutable buffer of a local
    // string.
    TRY(check_call(CreateProcessW(
        program.c_str(), line.data(), nullptr, nullptr, settings.inherits(), flags, nullptr,
        folder.empty() ? nullptr : folder.c_str(), settings.info(), &started)));
    return std::make_unique<WindowsProcess>(started);
}

std::uint32_t get_current_process_id() {
    return GetCurrentProcessId();
}

std::vector<std::string> get_command_line_arguments() {
    int count = 0;
    const auto words = own(CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
    std::vector<std::string> arguments;
    for (const wchar_t* word : std::span(words.get(), count)) {
        // An argument that is not valid Unicode is left out, so those after it move up by one.
        if (is_valid_unicode(word)) arguments.push_back(from_wide(word));
    }
    return arguments;
}

} // namespace torvyn
