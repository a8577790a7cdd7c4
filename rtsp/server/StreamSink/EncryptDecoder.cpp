// The talk-back decoder's key look-up: the helper that holds the keys is the
// server's, so this part of the decoder is built with the server.
#include "StreamApp/EncryptDecoder.h"

#include "../StreamSource/QXEncryptHelper.h"

namespace Velkor {
namespace StreamApp {

int CEncryptDecoder::getBacktalkDecryptInfo(const char* content, unsigned char* key, int& len)
{
    return CQXEncryptHelper::instance()->getBacktalkDecryptInfo(content, key, len);
}

} // namespace StreamApp
} // namespace Velkor
