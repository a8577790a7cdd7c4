// Nonces and digests the page signs its cloud requests with.
#include "MainFrameCommands.h"

#include "CSignHelper.h"
#include "CommandJson.h"
#include "QMainFrame.h"

using namespace MainFrameArgs;
using CommandJson::utf8;

MainFrameCommandTable MainFrameCommandFamilies::Sign() {
    static const MainFrameCommand kCommands[] = {
        {"createNonce",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "createNonce", {{"len", Kind::Text}}, CommandJson::kFailed, "", [](J root) {
                 return CSignHelper::GetInstance()->CreateNonce(number(text(root, "len")));
             });
         },
         false},
        {"dmsRequestSign",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "dmsRequestSign", {{"nonce", Kind::Text}, {"created", Kind::Text}}, CommandJson::kFailed,
                        "", [](J root) {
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
             r = answer(f, p, "MD5String", {{"string", Kind::Text}}, CommandJson::kFailed, "", [](J root) {
                 return CSignHelper::GetInstance()->Md5HexUpper(utf8(root, "string").constData());
             });
         },
         false},
        {"civilRequestSign",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "civilRequestSign", {{"headers", Kind::Text}, {"password", Kind::Text}},
                        CommandJson::kFailed, "", [](J root) {
                               return CSignHelper::GetInstance()->HmacSha1Base64(utf8(root, "headers").constData(),
                                                                                 utf8(root, "password").constData());
                           });
         },
         false},
        {"DeviceVersionSign",
         [](QMainFrame& f, const QString& p, QString& r) {
             r = answer(f, p, "DeviceVersionSign", {{"DevVersion", Kind::Text}}, CommandJson::kFailed, "", [](J root) {
                 return CSignHelper::GetInstance()->Sha1Base64(utf8(root, "DevVersion").constData());
             });
         },
         false},
    };
    return commandTable(kCommands);
}
