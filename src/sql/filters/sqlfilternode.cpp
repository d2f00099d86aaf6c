#include "sql/filters/sqlfilternode.h"

SqlFilterNode::~SqlFilterNode()
{
    // A chain of thousands of AND or OR terms is a tree that deep; dropping it one node at a
    // time keeps the stack flat.
    std::vector<std::unique_ptr<SqlFilterNode>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<SqlFilterNode> node = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<SqlFilterNode> &child : node->children)
            pending.push_back(std::move(child));
        node->children.clear();
    }
}
