#include "client_setup/receipt.h"

#include "base/json_record.h"
#include "platform/folders.h"

namespace torvyn {

template <>
inline constexpr auto json::layout<ClientInstallReceipt> = json::Fields{
    json::required("install_dir", &ClientInstallReceipt::install_dir),
    json::required("exe_path", &ClientInstallReceipt::exe_path),
    json::required("version", &ClientInstallReceipt::version),
    json::optional("owned_shortcuts", &ClientInstallReceipt::owned_shortcuts),
};

Path get_client_install_receipt_path() {
    return get_config_dir() / "client-install.json";
}

std::optional<ClientInstallReceipt> load_client_install_receipt() {
    const auto text = system_files().read(get_client_install_receipt_path());
    return text ? json::from_text<ClientInstallReceipt>(*text) : std::nullopt;
}

Result<void> save_client_install_receipt(const ClientInstallReceipt& receipt, FileSystem& files) {
    const Path path = get_client_install_receipt_path();
    TRY(files.create_folders(path.parent_path())
            .map_error(explain_as("cannot create config folder: {}")));

    const auto text = json::to_pretty_text(receipt);
    if (!text) return fail("serialize receipt: a path is not valid Unicode");
    return files.write(path, *text).map_error(explain_as("write install receipt: {}"));
}

} // namespace torvyn
