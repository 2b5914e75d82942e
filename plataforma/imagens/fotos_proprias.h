#pragma once
// The theme of the player's own pictures: a folder read in a worker thread (the game never
// waits on the disk), 27 of its pictures fitted to cards for each deal, a fresh random 27 each
// time, the next set made while the current game is played. The faces go to the picture
// store as "proprio00".."proprio26" and to the catalogue's theme made at run time.
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class FotosProprias : public QObject
{
    Q_OBJECT
public:
    enum class Estado { sem_pasta, lendo, pronta, poucas, perdida };

    // The one reader, made on first use as a child of the application.
    static FotosProprias &instancia();
    ~FotosProprias() override;

    // Starts reading `pasta` (what was read before is forgotten); cards are made at `dpr`.
    void le_pasta(const QString &pasta, qreal dpr);
    const QString &pasta() const { return m_pasta; }
    Estado estado() const { return m_estado; }
    // Pictures found in the folder (readable headers), once read.
    int achadas() const { return m_nomes.size(); }
    // The first pictures of the folder fitted to cards, for the picker's row.
    const QList<QImage> &primeiras() const { return m_primeiras; }
    // A set of faces is made and waiting for a deal.
    bool rodada_pronta() const { return m_rodada.size() == 27; }

    // Puts the waiting set into the theme's slots and starts making the next one. False when
    // no set is waiting (the theme's slots keep what they hold).
    bool usa_rodada();

    // At each deal while the theme is the player's: the waiting set goes in, the folder is
    // looked at again (read again when it changed or vanished) and the next set made. False
    // when the folder now holds too few pictures: the caller falls back to another theme.
    bool nova_rodada(qreal dpr);

signals:
    void progresso(int vistos);
    void mudou();  // state, count or first pictures changed

private:
    explicit FotosProprias(QObject *pai);
    struct Caixa;
    struct Face
    {
        QImage imagem;
        QString nome_falado;
    };
    void trabalha(bool listar);
    void recebe_lista(std::uint64_t geracao, bool ok, const QStringList &nomes, qint64 modificada,
                      const QList<QImage> &primeiras);
    void recebe_rodada(std::uint64_t geracao, const QList<Face> &faces, const QStringList &ruins,
                       qint64 modificada_vista);

    std::shared_ptr<Caixa> m_caixa;
    QString m_pasta;
    Estado m_estado = Estado::sem_pasta;
    QStringList m_nomes;
    qint64 m_modificada = 0;
    QList<QImage> m_primeiras;
    QList<Face> m_rodada;
    std::uint64_t m_geracao = 0;
    bool m_fazendo = false;
    qreal m_dpr = 1.0;
};
