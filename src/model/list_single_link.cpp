#include "model/list_single_link.h"

t_list_single_link::~t_list_single_link()
{
    free_nodes();
}

void t_list_single_link::free_nodes()
{
    t_single_link_node* node = head;
    while (node != nullptr) {
        t_single_link_node* next = node->next;
        delete node;
        node = next;
    }
    head = nullptr;
    tail = nullptr;
    count = 0;
}

int t_list_single_link::clear()
{
    free_nodes();
    return 0;
}

t_single_link_node* t_list_single_link::append(void* data)
{
    auto* node = new t_single_link_node{data, nullptr};
    if (tail == nullptr) {
        head = node;
    } else {
        tail->next = node;
    }
    tail = node;
    ++count;
    return node;
}

t_single_link_node* t_list_single_link::remove_node(t_single_link_node* node, t_single_link_node* predecessor)
{
    if (count == 0 || node == nullptr) return nullptr;
    if (node == head) {
        head = node->next;
        if (head == nullptr) tail = nullptr;
        delete node;
        --count;
        return head;
    }
    if (predecessor == nullptr) return nullptr;
    predecessor->next = node->next;
    if (node == tail) tail = predecessor;
    t_single_link_node* next = node->next;
    delete node;
    --count;
    return next;
}

void t_list_single_link::delete_list(t_list_single_link* list)
{
    if (list == nullptr) return;
    list->free_nodes();
    delete list;
}
