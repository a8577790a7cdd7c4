#pragma once
// Player operations run as tasks on the task thread bound to the identity of
// the player's camera; a task whose work fails reports to the player's
// listener unless the player reports its own results.
#include <string>

#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQCommon {

class IPlayer;

class Task {
public:
    // Task kinds (getResultSource).
    enum { KIND_PLAY = 0, KIND_STOP = 1, KIND_PAUSE = 2, KIND_RESUME = 3, KIND_SEEK = 4 };

    virtual ~Task() = default;
    void execute();
    // 0 on success.
    virtual int executeInside(void* argument) = 0;
    virtual int getResultSource() = 0;
    virtual const char* getResultSourceDes() = 0;

    void bind(const Memory::TSharedPtr<IPlayer>& player, std::string identity, void* argument, bool report);
    void bind(const Memory::TSharedPtr<IPlayer>& player, std::string identity, void* argument);
    void bind(const Memory::TSharedPtr<IPlayer>& player, std::string identity);
    std::string getTaskQueueIdentify() const { return m_identity; }

protected:
    Memory::TSharedPtr<IPlayer> m_player;
    bool m_report = false;
    std::string m_identity;
    void* m_argument = nullptr;  // owned by the concrete task that uses one
};

// Hands tasks to the process-wide pool, which owns them from then on.
class TaskProcessCenter {
public:
    void addTask(Task* task);
};

}  // namespace KQCommon
}  // namespace Velkor
