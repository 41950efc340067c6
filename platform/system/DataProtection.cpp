#include "platform/system/DataProtection.h"

#include "platform/system/Environment.h"
#include "platform/system/Folder.h"
#include "platform/system/ScopeExit.h"

#include <sodium.h>

namespace qb {
namespace {

constexpr std::string_view Mark = "{protected}";
constexpr std::size_t Overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

std::string KeyFile()
{
    return UserConfigFolder() + "protection.key";
}

std::optional<Bytes> ReadKey()
{
    try {
        Bytes key = ReadFile(KeyFile());
        if (sodium_init() >= 0 && key.size() == crypto_secretbox_KEYBYTES)
            return key;
    } catch (const FileError&) {
        // No key yet, or none that can be used.
    }
    return std::nullopt;
}

Bytes ReadOrCreateKey()
{
    if (auto key = ReadKey())
        return *key;

    CreateFolders(UserConfigFolder());
    // A temporary file is private to the user from its first moment.
    const std::string draft = CreateTemporaryFile(UserConfigFolder(), "protection");
    if (sodium_init() >= 0 && !draft.empty()) {
        const ScopeExit removeDraft([&] { DeleteFile(draft); });
        Bytes key(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(key.data());
        FileWriter(draft).Write(key);
        if (FileExists(KeyFile()) && FileSizeOf(KeyFile()) != key.size())
            DeleteFile(KeyFile());
        // When another process has been faster, its key is the one that counts.
        RenameFile(draft, KeyFile());
    }
    if (auto key = ReadKey())
        return *key;
    throw FileError(EACCES, "create file", KeyFile());
}

} // namespace

std::string ProtectData(std::string_view secret)
{
    const Bytes key = ReadOrCreateKey();
    Bytes sealed(Overhead + secret.size());
    std::uint8_t* const nonce = sealed.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, AsBytes(secret).data(), secret.size(), nonce,
                          key.data());

    std::vector<char> hex(2 * sealed.size() + 1);
    return std::string(Mark) + sodium_bin2hex(hex.data(), hex.size(), sealed.data(), sealed.size());
}

bool IsProtectedData(std::string_view text)
{
    return text.starts_with(Mark);
}

std::optional<std::string> UnprotectData(std::string_view text)
{
    const auto key = ReadKey();
    if (!key || !IsProtectedData(text))
        return std::nullopt;

    text.remove_prefix(Mark.size());
    Bytes sealed(text.size() / 2);
    if (sealed.size() < Overhead || sodium_hex2bin(sealed.data(), sealed.size(), text.data(), text.size(),
                                                   nullptr, nullptr, nullptr) != 0)
        return std::nullopt;

    const std::uint8_t* const nonce = sealed.data();
    Bytes secret(sealed.size() - Overhead);
    if (crypto_secretbox_open_easy(secret.data(), nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key->data()) != 0)
        return std::nullopt;
    return std::string(AsText(secret));
}

} // namespace qb
