#include <vorel/Common/Cipher.h>

#include <openssl/evp.h>

#include <memory>

namespace vorel {
namespace {

constexpr int g_iBlockBytes = 8;
constexpr int g_iKeyBytes = 24;

enum class Direction : int {
    Decrypt = 0,
    Encrypt = 1,
};

struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *pContext) const { EVP_CIPHER_CTX_free(pContext); }
};

struct DigestContextFree
{
    void operator()(EVP_MD_CTX *pContext) const { EVP_MD_CTX_free(pContext); }
};

QByteArray keyBlock(const QString &strKey)
{
    QByteArray key = strKey.toUtf8().left(strKey.size()).left(g_iKeyBytes);
    key.append(g_iKeyBytes - key.size(), '\0');
    return key;
}

QByteArray padToBlocks(QByteArray data)
{
    const int iPadding = g_iBlockBytes - data.size() % g_iBlockBytes;
    data.append(iPadding, char(iPadding));
    return data;
}

/// Runs whole blocks through three-key DES in ECB mode. The blocks are padded already, so OpenSSL's padding is off.
QByteArray runTripleDes(const QString &strKey, const QByteArray &blocks, Direction eDirection)
{
    const std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> pContext(EVP_CIPHER_CTX_new());
    const QByteArray key = keyBlock(strKey);
    QByteArray result(blocks.size(), '\0');
    int iWritten = 0;
    const bool bDone =
        pContext
        && EVP_CipherInit_ex(pContext.get(), EVP_des_ede3_ecb(), nullptr,
                             reinterpret_cast<const unsigned char *>(key.constData()), nullptr, int(eDirection))
               == 1
        && EVP_CIPHER_CTX_set_padding(pContext.get(), 0) == 1
        && EVP_CipherUpdate(pContext.get(), reinterpret_cast<unsigned char *>(result.data()), &iWritten,
                            reinterpret_cast<const unsigned char *>(blocks.constData()), blocks.size())
               == 1;
    if (!bDone || iWritten != blocks.size())
        return {};
    return result;
}

} // namespace

QByteArray tripleDES_cipher(const QString &strKey, const QByteArray &data)
{
    return runTripleDes(strKey, padToBlocks(data), Direction::Encrypt);
}

QByteArray tripleDES_plain(const QString &strKey, const QByteArray &data)
{
    return runTripleDes(strKey, padToBlocks(data), Direction::Decrypt).left(data.size());
}

QByteArray sha1_cipher(char *szText)
{
    const std::unique_ptr<EVP_MD_CTX, DigestContextFree> pContext(EVP_MD_CTX_new());
    if (!pContext || EVP_DigestInit_ex(pContext.get(), EVP_sha1(), nullptr) != 1)
        return {};
    QByteArray digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int uLength = 0;
    const size_t nTextBytes = szText ? qstrlen(szText) : 0;
    if (EVP_DigestUpdate(pContext.get(), szText ? szText : "", nTextBytes) != 1
        || EVP_DigestFinal_ex(pContext.get(), reinterpret_cast<unsigned char *>(digest.data()), &uLength) != 1)
        return {};
    digest.truncate(int(uLength));
    return digest;
}

} // namespace vorel
