// Nonces and digests the page signs its cloud requests with.
#include "MainFrameCommands.h"

#include "CSignHelper.h"
#include "QMainFrame.h"

using namespace MainFrameArgs;

namespace {

// A nonce the page can use; a length in the billions would exhaust memory.
constexpr int kLongestNonce = 4096;

// Parses and checks the text members under `check`, then answers `sign`
// over their UTF-8 texts; {"result" : "failed"} when the parameters are no JSON.
template <typename Sign>
QString signature(QMainFrame& f, const QString& params, const char* check, std::initializer_list<Arg> required,
                  Sign sign) {
    Json::Value root;
    switch (json(f, params, check, required, &root)) {
    case Read::NotJson:
        return CommandJson::kFailed;
    case Read::Missing:
        return QString();
    case Read::Ok:
        break;
    }
    return sign(root);
}

QByteArray utf8(const Json::Value& root, const char* name) {
    return CommandJson::text(root, name).toUtf8();
}

}  // namespace

MainFrameCommandTable MainFrameCommandFamilies::Sign() {
    static const MainFrameCommand kCommands[] = {
        {"createNonce",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = signature(f, p, "createNonce", {{"len", Kind::Text}}, [](const Json::Value& root) {
                 const int n = number(CommandJson::text(root, "len"));
                 return n > kLongestNonce ? QString() : CSignHelper::GetInstance()->CreateNonce(n);
             });
         },
         false},
        {"dmsRequestSign",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = signature(f, p, "dmsRequestSign", {{"nonce", Kind::Text}, {"created", Kind::Text}},
                           [](const Json::Value& root) {
                               if (!optional(root, "dmsRequestSign", {"password", Kind::Text}))
                                   return QString();
                               return CSignHelper::GetInstance()->Sha1Base64Concat(
                                   utf8(root, "nonce").constData(), utf8(root, "created").constData(),
                                   utf8(root, "password").constData());
                           });
         },
         false},
        {"transformInformation",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = signature(f, p, "MD5String", {{"string", Kind::Text}}, [](const Json::Value& root) {
                 return CSignHelper::GetInstance()->Md5HexUpper(utf8(root, "string").constData());
             });
         },
         false},
        {"civilRequestSign",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = signature(f, p, "civilRequestSign", {{"headers", Kind::Text}, {"password", Kind::Text}},
                           [](const Json::Value& root) {
                               return CSignHelper::GetInstance()->HmacSha1Base64(utf8(root, "headers").constData(),
                                                                                 utf8(root, "password").constData());
                           });
         },
         false},
        {"DeviceVersionSign",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = signature(f, p, "DeviceVersionSign", {{"DevVersion", Kind::Text}}, [](const Json::Value& root) {
                 return CSignHelper::GetInstance()->Sha1Base64(utf8(root, "DevVersion").constData());
             });
         },
         false},
    };
    return commandTable(kCommands);
}
