/*
 * Serves a local HTTP site for tests: TinySite listens on the loopback address, gathers each
 * request until its header block ends, records it, and answers with the next queued reply from
 * http_response, closing the connection after writing. With the queue empty, sockets are parked in
 * held, so a test can watch the in-flight state and later release them all through answer_held.
 */
#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <string>
#include <utility>

namespace mirvane::test {

// Content-Length is the body's byte count, so "VER. 1.002" gives 10. Each line in extra_headers
// must end in "\r\n" so the final "\r\n" still closes the header block.
inline QByteArray http_response(int status, const QByteArray& body, const QByteArray& extra_headers = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
}

// A web site on 127.0.0.1 that records each request and answers it with the
// next prepared response; with none prepared it keeps the connection silent.
class TinySite : public QObject {
public:
    QTcpServer server;
    // Replies are used in order; read() takes the front one for each complete request.
    QList<QByteArray> responses;
    QList<QByteArray> requests;
    // These sockets stay open until answer_held sends them a reply.
    QList<QTcpSocket*> held;

    TinySite()
    {
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Several connections may queue before this slot runs, so it drains them all and hooks
        // readyRead on each.
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }
    void answer_held(const QByteArray& response)
    {
        // std::exchange leaves held empty, so each parked socket gets this response only once.
        for (QTcpSocket* socket : std::exchange(held, {}))
            send(socket, response);
    }

private:
    // Requests can arrive in pieces, so bytes build up per socket until the blank line after the
    // headers appears. The whole buffer then counts as one request.
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        requests << buffer;
        buffer.clear();
        if (responses.isEmpty())
            held << socket;
        else
            send(socket, responses.takeFirst());
    }
    static void send(QTcpSocket* socket, const QByteArray& response)
    {
        socket->write(response);
        // disconnectFromHost closes only after pending data is written, which matches the
        // Connection: close header.
        socket->disconnectFromHost();
    }
    QHash<QTcpSocket*, QByteArray> pending_;
};

} // namespace mirvane::test
