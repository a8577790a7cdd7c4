#include "TrelviClient/TrelviApi.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "TrelviClient/Common.h"

namespace Velkor {
namespace KQSDK {
namespace TrelviClientApi {

namespace {

// Operations shared by every call; Data picks the record's layout.
template <class Data>
struct Ops {
    using Request = TrelviRequestOf<Data>;
    using Response = TrelviResponseOf<Data>;

    static Request* request(TrelviRequest* r) { return static_cast<Request*>(r); }
    static Response* response(TrelviResponse* r) { return static_cast<Response*>(r); }
    static const Response* response(const TrelviResponse* r) { return static_cast<const Response*>(r); }

    static int storeBody(TrelviRequest* r, char* body) {
        if (body == nullptr)
            return -1;
        const_string_clear(&r->body);
        r->body = const_string_new(body);
        std::free(body);
        return 0;
    }

    static int civilBuild(TrelviRequest* r) { return storeBody(r, civil_request_build(r, &request(r)->data, r->meta)); }

    static void requestDestroy(TrelviRequest* r) {
        if (r == nullptr)
            return;
        object_clear(&request(r)->data, r->meta);
        for (const_string_t* text : {&r->name, &r->api, &r->method, &r->uri, &r->headers, &r->content_type, &r->body})
            const_string_clear(text);
        metainfo_destroy(r->meta);
        std::free(r);
    }

    static int civilParse(TrelviResponse* r) { return civil_response_parse(r, &response(r)->data, r->meta); }
    static int dmsParse(TrelviResponse* r) { return dms_response_parse(r, &response(r)->data, r->meta); }

    static int responseCopy(TrelviResponse* destination, const TrelviResponse* source) {
        if (destination == nullptr || source == nullptr)
            return -1;
        destination->http_code = source->http_code;
        destination->code = source->code;
        destination->body_length = source->body_length;
        const std::pair<const_string_t*, const const_string_t*> texts[] = {
            {&destination->headers, &source->headers}, {&destination->date, &source->date},
            {&destination->reason, &source->reason},   {&destination->desc, &source->desc},
            {&destination->body, &source->body}};
        for (const auto& text : texts) {
            const_string_clear(text.first);
            *text.first = const_string_new(text.second->cstr);
        }
        return object_copy(&response(destination)->data, &response(source)->data, source->meta);
    }

    static void responseDestroy(TrelviResponse* r) {
        if (r == nullptr)
            return;
        object_clear(&response(r)->data, r->meta);
        for (const_string_t* text : {&r->headers, &r->date, &r->reason, &r->desc, &r->body})
            const_string_clear(text);
        metainfo_destroy(r->meta);
        std::free(r);
    }

    static Request* newRequest(const char* name, const char* api, const char* method, const char* uri,
                               const char* contentType, metainfo_t* meta) {
        auto* r = static_cast<Request*>(std::calloc(1, sizeof(Request)));
        if (r == nullptr) {
            metainfo_destroy(meta);
            return nullptr;
        }
        r->name = const_string_new(name);
        r->api = const_string_new(api);
        r->method = const_string_new(method);
        r->uri = const_string_new(uri);
        r->content_type = const_string_new(contentType);
        r->meta = meta;
        r->destroy = &requestDestroy;
        return r;
    }

    static Response* newResponse(int (*parse)(TrelviResponse*), metainfo_t* meta) {
        auto* r = static_cast<Response*>(std::calloc(1, sizeof(Response)));
        if (r == nullptr) {
            metainfo_destroy(meta);
            return nullptr;
        }
        r->meta = meta;
        r->parse = parse;
        r->copy = &responseCopy;
        r->destroy = &responseDestroy;
        return r;
    }
};

template <class Data>
TrelviRequestOf<Data>* civilRequest(const char* name, const char* api, metainfo_t* meta) {
    const_string_t prefix = get_uri_prefix();
    const std::string uri = std::string(prefix.cstr != nullptr ? prefix.cstr : "") + api;
    const_string_clear(&prefix);
    auto* r = Ops<Data>::newRequest(name, api, "POST", uri.c_str(), "application/json", meta);
    if (r != nullptr) {
        r->build = &Ops<Data>::civilBuild;
        r->sign = &civil_request_sign;
    }
    return r;
}

int transferStreamBuild(TrelviRequest* r) {
    auto* self = static_cast<GetTransferStreamRequest*>(r);
    const_string_clear(&r->method);
    r->method = const_string_new("GET");
    std::string uri = std::string("/device/") + (self->data.devId.cstr != nullptr ? self->data.devId.cstr : "") +
                      "/transfer-stream";
    if (const_string_length(&self->data.optional) > 0)
        uri += std::string("/") + self->data.optional.cstr;
    const_string_clear(&r->uri);
    r->uri = const_string_new(uri.c_str());
    return Ops<GetTransferStreamRequestData>::storeBody(
        r, dms_request_build(r, &self->data.body, metainfo_get_child(r->meta, "body")));
}

}  // namespace

GetServerConfigRequest* trelvi_api_init_GetServerConfigRequest() {
    metainfo_t* meta = metainfo_create(sizeof(GetServerConfigRequestData));
    metainfo_add_member(meta, offsetof(GetServerConfigRequestData, type), META_TYPE_STRING, "type", 0);
    return civilRequest<GetServerConfigRequestData>("GetServerConfig", "civil.misc.GetServerConfig", meta);
}

GetServerConfigResponse* trelvi_api_init_GetServerConfigResponse() {
    metainfo_t* meta = metainfo_create(sizeof(GetServerConfigResponseData));
    metainfo_t* server =
        metainfo_add_child(meta, offsetof(GetServerConfigResponseData, servers), sizeof(ServerInfo), "servers", 1);
    metainfo_add_member(server, offsetof(ServerInfo, host), META_TYPE_STRING, "host", 0);
    metainfo_add_member(server, offsetof(ServerInfo, type), META_TYPE_STRING, "type", 0);
    metainfo_add_member(server, offsetof(ServerInfo, port), META_TYPE_INT, "port", 0);
    return Ops<GetServerConfigResponseData>::newResponse(&Ops<GetServerConfigResponseData>::civilParse, meta);
}

GenerateRecordUrlByIdRequest* trelvi_api_init_GenerateRecordUrlByIdRequest() {
    metainfo_t* meta = metainfo_create(sizeof(GenerateRecordUrlByIdRequestData));
    metainfo_add_member(meta, offsetof(GenerateRecordUrlByIdRequestData, recordId), META_TYPE_LONG, "recordId", 0);
    metainfo_add_member(meta, offsetof(GenerateRecordUrlByIdRequestData, type), META_TYPE_STRING, "type", 0);
    return civilRequest<GenerateRecordUrlByIdRequestData>("GenerateRecordUrlById",
                                                          "civil.storage.GenerateRecordUrlById", meta);
}

GenerateRecordUrlByIdResponse* trelvi_api_init_GenerateRecordUrlByIdResponse() {
    metainfo_t* meta = metainfo_create(sizeof(GenerateRecordUrlByIdResponseData));
    metainfo_add_member(meta, offsetof(GenerateRecordUrlByIdResponseData, url), META_TYPE_STRING, "url", 0);
    return Ops<GenerateRecordUrlByIdResponseData>::newResponse(&Ops<GenerateRecordUrlByIdResponseData>::civilParse,
                                                               meta);
}

GetTransferStreamRequest* trelvi_api_init_GetTransferStreamRequest() {
    metainfo_t* meta = metainfo_create(sizeof(GetTransferStreamRequestData));
    metainfo_add_member(meta, offsetof(GetTransferStreamRequestData, devId), META_TYPE_STRING, "devId", 0);
    metainfo_add_member(meta, offsetof(GetTransferStreamRequestData, optional), META_TYPE_STRING, "optional", 0);
    metainfo_t* body = metainfo_add_child(meta, offsetof(GetTransferStreamRequestData, body),
                                          sizeof(TransferStreamBody), "body", 0);
    metainfo_add_member(body, offsetof(TransferStreamBody, _nouse), META_TYPE_INT, "_nouse", 0);
    auto* r = Ops<GetTransferStreamRequestData>::newRequest("GetTransferStream", "dms.base.GetTransferStream", nullptr,
                                                            nullptr, "application/xml", meta);
    if (r != nullptr) {
        r->build = &transferStreamBuild;
        r->sign = &dms_request_sign;
    }
    return r;
}

GetTransferStreamResponse* trelvi_api_init_GetTransferStreamResponse() {
    metainfo_t* meta = metainfo_create(sizeof(GetTransferStreamResponseData));
    metainfo_add_member(meta, offsetof(GetTransferStreamResponseData, Resource), META_TYPE_STRING, "Resource", 0);
    return Ops<GetTransferStreamResponseData>::newResponse(&Ops<GetTransferStreamResponseData>::dmsParse, meta);
}

}  // namespace TrelviClientApi
}  // namespace KQSDK
}  // namespace Velkor
