/*
 * Keeps coded pictures in a first-in, first-out linked list whose front is an empty dummy node, so
 * front equal to rear means an empty queue. InitQueue must create the dummy before EnQueue can
 * append; EnQueue adds a padded copy at rear, GetHead reads the oldest picture and DeQueue then
 * frees it. Nothing here locks, so callers must serialise access.
 */
#include "PicQueue.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstring>
#include <new>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

void FreeNode(H264_PIC_NODE* node)
{
    // The dummy's copy is null, which av_buffer_unref accepts; a reference held elsewhere keeps
    // the bytes alive.
    av_buffer_unref(&node->copy);
    delete node;
}

}  // namespace

extern "C" {

H264_PIC_NODE* InitQueue(H264_PIC_QUEUE* queue)
{
    H264_PIC_NODE* head = new (std::nothrow) H264_PIC_NODE{};
    queue->front = queue->rear = head;
    return head;
}

int EnQueue(H264_PIC_QUEUE* queue, H264_PIC_ELEM elem)
{
    if (queue->rear == nullptr || elem.nLen < 0) return 0;
    H264_PIC_NODE* node = new (std::nothrow) H264_PIC_NODE{};
    if (node == nullptr) return 0;
    // The decoder reads up to its padding size past the end of a packet.
    node->copy = av_buffer_alloc(elem.nLen + AV_INPUT_BUFFER_PADDING_SIZE);
    if (node->copy == nullptr) {
        delete node;
        return 0;
    }
    if (elem.nLen > 0) std::memcpy(node->copy->data, elem.pData, elem.nLen);
    std::memset(node->copy->data + elem.nLen, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    node->elem = elem;
    // Repointed after the struct copy, so the element no longer depends on the caller's buffer.
    node->elem.pData = node->copy->data;
    queue->rear->next = node;
    queue->rear = node;
    return 1;
}

int QueueEmpty(H264_PIC_NODE* front, H264_PIC_NODE*)
{
    return front == nullptr || front->next == nullptr ? 1 : 0;
}

int QueueLength(H264_PIC_NODE* front, H264_PIC_NODE* rear)
{
    int n = 0;
    for (H264_PIC_NODE* p = front; p != nullptr && p != rear; p = p->next) ++n;
    return n;
}

// The result's pData points into the node's own buffer, so it dies with DeQueue unless a reference
// to copy is held.
int GetHead(H264_PIC_NODE* front, H264_PIC_NODE* rear, H264_PIC_ELEM* elem)
{
    if (front == rear || front == nullptr || front->next == nullptr) return 0;
    *elem = front->next->elem;
    return 1;
}

int DeQueue(H264_PIC_QUEUE* queue, H264_PIC_ELEM*)
{
    if (queue->front == nullptr || queue->front == queue->rear) return 0;
    H264_PIC_NODE* first = queue->front->next;
    queue->front->next = first->next;
    // Without this, rear would dangle on the freed node and the next EnQueue would write through
    // it.
    if (queue->rear == first) queue->rear = queue->front;
    FreeNode(first);
    return 1;
}

void DestoryQueue(H264_PIC_QUEUE* queue)
{
    H264_PIC_NODE* p = queue->front;
    while (p != nullptr) {
        H264_PIC_NODE* next = p->next;
        FreeNode(p);
        p = next;
    }
    queue->front = queue->rear = nullptr;
}

H264_PIC_NODE* ClearQueue(H264_PIC_QUEUE* queue)
{
    DestoryQueue(queue);
    return InitQueue(queue);
}

int QueueTraverse(H264_PIC_NODE* front, H264_PIC_NODE* rear, int (*visit)(H264_PIC_ELEM, int))
{
    for (H264_PIC_NODE* p = front; p != nullptr && p != rear;) {
        // Stepping first skips the dummy and still visits rear.
        p = p->next;
        visit(p->elem, p->elem.nLen);
    }
    Velkor::Infra::printDiagnostic(6, "\n");
    return 1;
}

int print(H264_PIC_ELEM, int value)
{
    Velkor::Infra::printDiagnostic(6, "%4d", value);
    return 1;
}

}  // extern "C"
